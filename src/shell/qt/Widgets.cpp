// Builds the windows' elements from their tables, paints the bevels, the etched line and the
// surfaces, opens the modal boxes, and finds the keys and the fonts.
#include "shell/qt/Widgets.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <string>
#include <vector>

#include "shell/DrawnFrame.h"
#include "shell/Layout.h"
#include "shell/MainWindowCore.h"
#include "shell/Placement.h"
#include "shell/WindowPlaces.h"

namespace brusko {

namespace {

// Fonts-wine installs its clone of the dialog font here but not where fontconfig looks.
constexpr QLatin1String WineDialogFont("/usr/share/wine/fonts/ms_sans_serif.ttf");

// Paints what Qt has no widget for: a panel in the window colour framed by its bevels, the
// etched line over the parent's background, and a canvas's surface one to one, without
// copying a pixel.
class DrawnElement final : public QWidget {
 public:
  DrawnElement(const ElementDesign& design, const BevelStrokes& strokes, const MainWindowCore* core,
               QWidget& parent)
      : QWidget(&parent), design_(design), strokes_(strokes), core_(core) {
    // Panels and canvases paint every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent, design.kind != ElementKind::EtchedLine);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    if (design_.kind == ElementKind::Canvas) {
      // The surface's pixels are Format_RGB32 as they stand: wrapped, not converted.
      const Surface& surface = core_->SurfaceOf(design_.image);
      const QImage image(reinterpret_cast<const uchar*>(surface.Bits()), surface.Width(),
                         surface.Height(), surface.BytesPerLine(), QImage::Format_RGB32);
      painter.drawImage(event->rect().topLeft(), image, event->rect());
    } else if (design_.role == ElementRole::Caption) {
      QLinearGradient shade(0, 0, width(), 0);
      shade.setStops({{0, QColor(CaptionShadeStart)}, {1, QColor(CaptionShadeEnd)}});
      painter.fillRect(rect(), shade);
    } else if (design_.kind == ElementKind::Panel) {
      painter.fillRect(rect(), palette().window());
    }
    for (const BevelStroke& s : strokes_.View()) {
      painter.fillRect(RectOf(s.box), QColor::fromRgb(s.color));
    }
    // The close box's cross.
    painter.drawText(rect(), Qt::AlignCenter, QString::fromUtf8(design_.text));
  }
  // Only the compositor can move a window, once a press on its caption hands it over. The
  // close box closes when the button is let go over it, as a button does.
  void mousePressEvent(QMouseEvent* event) override {
    if (design_.role != ElementRole::CloseBox &&
        (design_.role != ElementRole::Caption || !window()->windowHandle()->startSystemMove())) {
      QWidget::mousePressEvent(event);
    }
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (design_.role == ElementRole::CloseBox && design_.enabled &&
        event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
      window()->close();
    } else {
      QWidget::mouseReleaseEvent(event);
    }
  }

 private:
  const ElementDesign design_;
  const BevelStrokes strokes_;
  const MainWindowCore* core_;
};

// One line of text as a label sets it in font: what a label that takes the size of its text
// is fitted and sized by.
Size MeasureLine(const FontDesign& font, std::string_view text) {
  QLabel line(QString::fromUtf8(text));
  line.setTextFormat(Qt::PlainText);
  line.setFont(FontOf(font));
  return {line.sizeHint().width(), line.sizeHint().height()};
}

QWidget* CreateElement(const ElementDesign& element, const BevelStrokes& strokes, QWidget& parent,
                       const MainWindowCore* core) {
  if (element.kind == ElementKind::Picture) {
    auto* picture = new QLabel(&parent);
    // The main window's icon, which every window of the program inherits.
    picture->setPixmap(parent.windowIcon().pixmap(element.box.width));
    return picture;
  }
  if (element.kind == ElementKind::Label) {
    auto* label = new QLabel(QString::fromUtf8(element.text), &parent);
    label->setTextFormat(Qt::PlainText);
    // Text starts at the top of its box, as the classic label draws it.
    label->setAlignment((element.align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                        Qt::AlignTop);
    label->setWordWrap(element.wordWrap);
    return label;
  }
  if (element.kind != ElementKind::Button) {
    return new DrawnElement(element, strokes, core, parent);
  }
  auto* button = new QPushButton(QString::fromUtf8(element.text), &parent);
  // Neither the default nor the cancel button, not even while it has the focus, as a
  // dialog's buttons otherwise become; Enter reaches it only through its dialog.
  button->setAutoDefault(false);
  return button;
}

// BuildElements with the elements whose parent is the window itself placed from origin.
std::vector<QWidget*> BuildElementsFrom(QPoint origin, QWidget& client,
                                        std::span<const ElementDesign> elements,
                                        const MainWindowCore* core = nullptr) {
  std::vector<QWidget*> built;
  built.reserve(elements.size());
  for (const ElementDesign& element : elements) {
    // Qt zooms a whole window itself, so its elements are placed in designed pixels.
    const PlacedElement placed = PlaceElement(elements, element, 1, MeasureLine);
    // No child bears the window's own name, so its elements go into the client area, inside
    // the frame a window may draw itself.
    const std::size_t parentIndex = ParentIndex(elements, element);
    QWidget* parent = parentIndex < built.size() ? built[parentIndex] : nullptr;
    QWidget* widget =
        CreateElement(element, placed.strokes, parent != nullptr ? *parent : client, core);
    widget->setObjectName(QString::fromUtf8(element.name));
    widget->setFont(FontOf(placed.font));
    widget->setGeometry(RectOf(placed.inParent).translated(parent != nullptr ? QPoint() : origin));
    built.push_back(widget);
  }
  return built;
}

}  // namespace

Key KeyFromQt(int qtKey) {
  static constexpr std::pair<int, Key> Keys[] = {
      {Qt::Key_Pause, Key::Pause}, {Qt::Key_Space, Key::Space}, {Qt::Key_Left, Key::Left},
      {Qt::Key_Up, Key::Up},       {Qt::Key_Right, Key::Right}, {Qt::Key_Down, Key::Down}};
  return KeyOf(Keys, qtKey);
}

void RegisterDialogFont() {
  // Missing or unreadable is no error: the family then falls back to its stand-in below.
  // Qt 6.4 draws this face's glyphs cut off and out of place on a screen of fewer than 24
  // bits per pixel, and the face holds only bitmaps, which Qt never scales: on a zoomed
  // screen its letters would stay small between widened gaps. There the stand-in is better.
  const QScreen& screen = *QGuiApplication::primaryScreen();  // a placeholder if none is there
  if (screen.depth() >= 24 && screen.devicePixelRatio() <= 1.0 && QFile::exists(WineDialogFont)) {
    QFontDatabase::addApplicationFont(WineDialogFont);
  }
  // Where Wine's clone of the dialog face is missing or unusable, its stand-in is the face
  // with Arial's metrics that the package depends on: a minimal system's generic
  // sans-serif is Liberation Mono. The message boxes are top-level windows, which take the
  // application's face rather than the main window's, so they are given the dialog face.
  QFont::insertSubstitution(QString::fromUtf8(DialogFont.family), QLatin1String("Liberation Sans"));
  QApplication::setFont(FontOf(DialogFont), "QMessageBox");
}

QFont FontOf(const FontDesign& design) {
  const QString family = QString::fromUtf8(design.family);
  QFont font(family);
  // The windows are laid out in designed pixels, which Qt zooms, so their fonts are sized in
  // pixels too: in points they would outgrow the fixed label boxes on a denser display. The
  // dialog face's stand-in sets its capitals lower in the em than the face's bitmaps do (8
  // pixels of 11 against 9), so it stands in a twelfth bigger to look as tall.
  const bool standIn = design.family == DialogFont.family && !QFontDatabase::hasFamily(family);
  font.setPixelSize(standIn ? design.pixelHeight * 12 / 11 : design.pixelHeight);
  font.setBold(design.bold);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

std::vector<QWidget*> BuildElements(QWidget& client, std::span<const ElementDesign> elements,
                                    const MainWindowCore* core) {
  return BuildElementsFrom(client.contentsRect().topLeft(), client, elements, core);
}

void DressWindow(QWidget& window, std::string_view name, std::string_view title, Size inside) {
  window.setObjectName(QString::fromUtf8(name));
  window.setWindowTitle(QString::fromUtf8(title));
  window.setFixedSize(inside.width, inside.height);
  if (LeaveRoomForFrame(window)) {
    const Size outer = OuterSize(inside, ClassicFrame);
    window.setFixedSize(outer.width, outer.height);
    DrawFrame(window);
  }
}

bool LeaveRoomForFrame(QWidget& window) {
  if (!DrawsOwnFrame(QGuiApplication::platformName().toStdString())) {
    return false;
  }
  // Alone: Qt drops it beside any hint of a button.
  window.setWindowFlags(window.windowType() | Qt::FramelessWindowHint);
  const FrameMargins m = FrameAround({}, {}, {}).margins;
  window.setContentsMargins(m.left, m.top, m.right, m.bottom);
  return true;
}

void DrawFrame(QWidget& window) {
  const QMargins margins = window.contentsMargins();
  const QSize inside = window.size().shrunkBy(margins);
  const std::string name = window.objectName().toStdString();
  const std::string title = window.windowTitle().toStdString();
  const DrawnFrame frame = FrameAround(name, {inside.width(), inside.height()}, title);
  // The frame's parts are placed from the window's outer corner, not inside the margins.
  const std::vector<QWidget*> built = BuildElementsFrom(QPoint(), window, frame.elements);
  for (QWidget* widget : built) {
    // Shown now where the window is showing already.
    widget->show();
  }
  built.at(IndexOfRole(frame.elements, ElementRole::Frame))->lower();
  built.at(IndexOfRole(frame.elements, ElementRole::CaptionText))
      ->setStyleSheet(QStringLiteral("color: #%1").arg(CaptionTextColor, 6, 16, QChar('0')));
}

void OpenModal(QDialog& box, std::function<void(int result)> closed) {
  const QPointer<QWidget> active = QApplication::activeWindow();
  const auto handBack = [active, closed = std::move(closed)](int result) {
    if (active != nullptr && active->isVisible()) {
      active->activateWindow();
    }
    closed(result);
  };
  QObject::connect(&box, &QDialog::finished, &box, handBack, Qt::SingleShotConnection);
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
}

}  // namespace brusko
