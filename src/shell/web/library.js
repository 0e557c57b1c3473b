// The page's functions the front end calls (declared in PageCalls.h): each reads its texts
// and records out of the WebAssembly memory and hands them to the page (page/start.js).
// Emscripten takes a library's functions only in the function form, not as arrows.
mergeInto(LibraryManager.library, {
  // void page_window(int window, const char* record, int length);
  page_window: function (window, record, length) {
    Module.page.window(window, JSON.parse(UTF8ToString(record, length)));
  },
  // void page_menu(const char* record, int length);
  page_menu: function (record, length) {
    Module.page.menu(JSON.parse(UTF8ToString(record, length)));
  },
  // void page_element(int window, const char* record, int length);
  page_element: function (window, record, length) {
    Module.page.element(window, JSON.parse(UTF8ToString(record, length)));
  },
  // void page_text_extent(const char* record, int length, int* extent);
  page_text_extent: function (record, length, extent) {
    HEAP32.set(Module.page.textExtent(JSON.parse(UTF8ToString(record, length))), extent >> 2);
  },
  // void page_label(int label, const char* text, int length);
  page_label: function (label, text, length) {
    Module.page.label(label, UTF8ToString(text, length));
  },
  // void page_message(const char* record, int length, int* size);
  page_message: function (record, length, size) {
    HEAP32.set(Module.page.message(JSON.parse(UTF8ToString(record, length))), size >> 2);
  },
  // void page_open_box(int window, int left, int top);
  page_open_box: function (window, left, top) {
    Module.page.openBox(window, left, top);
  },
  // void page_start_timer(int milliseconds);
  page_start_timer: function (milliseconds) {
    Module.page.startTimer(milliseconds);
  },
  // void page_stop_timer();
  page_stop_timer: function () {
    Module.page.stopTimer();
  },
  // void page_window_frame(int window, int* box);
  page_window_frame: function (window, box) {
    HEAP32.set(Module.page.windowFrame(window), box >> 2);
  },
  // void page_show(int image, const std::uint32_t* pixels, int width, int height,
  //                const int* box);
  page_show: function (image, pixels, width, height, box) {
    Module.page.show(
      image,
      new ImageData(new Uint8ClampedArray(HEAPU32.buffer, pixels, width * height * 4), width),
      HEAP32.subarray(box >> 2, (box >> 2) + 4),
    );
  },
  // void page_close(const char* record, int length);
  page_close: function (record, length) {
    Module.page.close(JSON.parse(UTF8ToString(record, length)));
  },
});
