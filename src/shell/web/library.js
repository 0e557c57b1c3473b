// The page's functions the front end calls (declared in PageCalls.h): each reads its texts
// out of the WebAssembly memory and hands everything to the page's glue, page.js.
mergeInto(LibraryManager.library, {
  page_window: function (window, name, nameLength, caption, captionLength, left, top,
                         outerWidth, outerHeight, border, captionHeight, menuBarHeight, zoom,
                         closeCommand) {
    Module['page'].window(window, {
      name: UTF8ToString(name, nameLength),
      title: UTF8ToString(caption, captionLength),
      left: left, top: top, width: outerWidth, height: outerHeight,
      border: border, caption: captionHeight, menuBar: menuBarHeight, zoom: zoom,
      closeCommand: closeCommand,
    });
  },
  page_menu: function (text, textLength, atRightEnd) {
    Module['page'].menu(UTF8ToString(text, textLength), atRightEnd !== 0);
  },
  page_menu_item: function (menu, text, textLength, command, functionKey) {
    Module['page'].menuItem(menu, UTF8ToString(text, textLength), command, functionKey);
  },
  page_element: function (window, name, nameLength, kind, kindLength, parent, parentLength,
                          left, top, width, height, text, textLength, family, familyLength,
                          fontPixels, bold, centred, wordWrap) {
    Module['page'].element(window, {
      name: UTF8ToString(name, nameLength),
      kind: UTF8ToString(kind, kindLength),
      parent: UTF8ToString(parent, parentLength),
      left: left, top: top, width: width, height: height,
      text: UTF8ToString(text, textLength),
      family: UTF8ToString(family, familyLength),
      fontPixels: fontPixels, bold: bold !== 0, centred: centred !== 0,
      wordWrap: wordWrap !== 0,
    });
  },
  page_text_extent: function (text, textLength, family, familyLength, pixels, bold, extent) {
    const [width, height] = Module['page'].textExtent(UTF8ToString(text, textLength),
                                                      UTF8ToString(family, familyLength), pixels,
                                                      bold !== 0);
    HEAP32[extent >> 2] = width;
    HEAP32[(extent >> 2) + 1] = height;
  },
  page_stroke: function (window, element, elementLength, left, top, width, height, color) {
    Module['page'].stroke(window, UTF8ToString(element, elementLength), left, top, width, height,
                          color >>> 0);
  },
  page_label: function (name, nameLength, text, textLength) {
    Module['page'].label(UTF8ToString(name, nameLength), UTF8ToString(text, textLength));
  },
  page_message: function (text, textLength, caption, captionLength, question, first,
                          firstLength, firstResult, second, secondLength, secondResult) {
    const buttons = [{ text: UTF8ToString(first, firstLength), result: firstResult }];
    if (secondResult >= 0) {
      buttons.push({ text: UTF8ToString(second, secondLength), result: secondResult });
    }
    Module['page'].message(UTF8ToString(text, textLength), UTF8ToString(caption, captionLength),
                           question !== 0, buttons);
  },
  page_about_box: function (left, top) {
    Module['page'].aboutBox(left, top);
  },
  page_start_timer: function (milliseconds) {
    Module['page'].startTimer(milliseconds);
  },
  page_stop_timer: function () {
    Module['page'].stopTimer();
  },
  page_window_frame: function (box) {
    const frame = Module['page'].windowFrame();
    for (let i = 0; i < 4; ++i) {
      HEAP32[(box >> 2) + i] = frame[i];
    }
  },
  page_show: function (canvas, canvasLength, pixels, surfaceWidth, left, top, width, height) {
    Module['page'].show(UTF8ToString(canvas, canvasLength), HEAPU32, pixels >> 2, surfaceWidth,
                        left, top, width, height);
  },
  page_close: function (notice, noticeLength, startAgain, startAgainLength) {
    Module['page'].close(UTF8ToString(notice, noticeLength),
                         UTF8ToString(startAgain, startAgainLength));
  },
});
