# The Windows desktop: the Win32 front end with its resources, the tests that run its
# windows under Wine, and its benchmarks.
enable_language(RC)
add_subdirectory(src/shell/win32)
# The windows are played under Wine in the 64-bit test builds; a release build checks only
# its executable, and needs no Wine.
option(BRUSKO_WINE_TESTS "Play the 64-bit program's windows under Wine in the tests" ON)
if(BUILD_TESTING)
  add_subdirectory(tests/win32)
endif()
if(BRUSKO_BUILD_BENCHMARKS)
  add_subdirectory(bench/win32)
endif()
