# The browser: the page's front end on WebAssembly, the page around it, and its tests in
# Chromium. The benchmarks (bench/web) are node scripts that scripts/bench runs.
find_program(BRUSKO_PYFTSUBSET pyftsubset REQUIRED)
# The page is built without exception support, so the code below the toolkit is compiled
# without it too: where the standard library would throw, it stops instead.
foreach(library brusko_painting brusko_game brusko_shell brusko_windows_helpers brusko_page_helpers)
  target_compile_options(${library} PRIVATE -fno-exceptions -fno-rtti)
endforeach()
add_subdirectory(src/shell/web)
if(BUILD_TESTING)
  add_subdirectory(tests/web)
endif()
