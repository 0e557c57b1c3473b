# The browser: the page's front end on WebAssembly, the page around it, and its tests in
# Chromium. The benchmarks (bench/web) are node scripts that scripts/bench runs.
find_program(BRUSKO_PYFTSUBSET pyftsubset REQUIRED)
add_subdirectory(src/shell/web)
if(BUILD_TESTING)
  add_subdirectory(tests/web)
endif()
