# The browser: the page's front end on WebAssembly, the page around it, and its tests in
# Chromium.
find_program(BRUSKO_PYFTSUBSET pyftsubset REQUIRED)
add_subdirectory(src/shell/web)
if(BUILD_TESTING)
  add_subdirectory(tests/web)
endif()
if(BRUSKO_BUILD_BENCHMARKS)
  add_subdirectory(bench/web)
endif()
