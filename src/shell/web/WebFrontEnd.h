// The browser page's front end: the FrontEnd the core talks to, which builds the page's
// windows from the tables and shows the surfaces.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/FrontEnd.h"
#include "shell/MainWindowCore.h"
#include "shell/page/EntryChecks.h"
#include "shell/page/PageAnchor.h"
#include "shell/page/PageFit.h"
#include "shell/page/PageRecords.h"
#include "shell/web/CanvasPixels.h"

namespace brusko {

// Everything here is in device pixels; the page divides by its devicePixelRatio to place
// its elements in CSS pixels, so each designed pixel covers a whole block of device pixels.
// The page's JavaScript does only what needs the browser: the elements, the timer, the
// boxes, the canvases and the gestures (src/shell/web/page/).
class WebFrontEnd final : public FrontEnd {
 public:
  WebFrontEnd(PageMetrics metrics, PageScreen screen);

  // Builds the window and the menu bar, then starts the first game.
  void Open(MainWindowCore& core);

  // Builds the hidden about box, or lays it out again, an open one where it stands. Its texts
  // are measured in the title face, which the first frame does not need: the page calls this
  // after that frame, once the face has come; a box shown sooner is built as it is shown.
  void LayOutAboutBox();

  // The viewport or its density changed: the windows are laid out again to fit it
  // (FitMainWindow), an open about box kept where it stood against the main window.
  void Resize(PageMetrics metrics);

  // What became of the boxes, passed on to the core; refused, changing nothing, where no
  // such box is open, where the message box offers no such answer, or where the place is
  // out of any page's reach.
  [[nodiscard]] Refusal MessageClosed(MainWindowCore& core, MessageResult result);
  [[nodiscard]] Refusal AboutBoxClosed(MainWindowCore& core, Point place);

  // Whether the main window has been closed: the page then shows only its notice.
  bool Closed() const { return closed_; }

  // WindowTexts
  void SetLabelText(LabelId label, std::string_view text) override;
  void ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                   MessageButtons buttons) override;

  // TimerDriver
  void StartTimer(int milliseconds) override;
  void StopTimer() override;

  // FrontEnd
  Box MainWindowFrame() const override;
  Size AboutBoxFrameSize() const override;
  void ShowAboutBox(Point place) override;
  void CloseMainWindow() override;
  void ShowPainted(Box image1, Box image2) override;

 private:
  PageAnchor Anchor() const { return {fit_.place, fit_.zoom}; }
  // The about box at the zoom and in the place PlaceAboutBox gives it in the viewport, its
  // corner asked for at place; shown there where it is open.
  void LayOutAboutBoxAt(Point place);
  AboutBoxOnScreen FitAboutBox(Point place) const;
  void LayOutMessage() const;

  PageScreen screen_;
  MainWindowOnPage fit_;
  const MainWindowCore* core_ = nullptr;
  bool aboutBoxLaidOut_ = false;
  bool aboutBoxOpen_ = false;
  bool closed_ = false;
  // The open message box's caption, its buttons and the room its text and buttons take, in
  // designed pixels.
  struct OpenMessage {
    std::string caption;
    MessageButtons buttons = MessageButtons::Ok;
    Size room;
  };
  std::optional<OpenMessage> message_;
  // Where the main window stood when the about box last closed: the core keeps the box's
  // place for its next showing, and the page may have been laid out again since.
  std::optional<PageAnchor> aboutBoxClosedAt_;
  CanvasPixels canvases_;
};

}  // namespace brusko
