# The Windows desktop: the Win32 front end with its resources, the tests that run its
# windows under Wine, and its benchmarks.
enable_language(RC)
add_subdirectory(src/shell/win32)
if(BUILD_TESTING)
  add_subdirectory(tests/win32)
endif()
if(BRUSKO_BUILD_BENCHMARKS)
  add_subdirectory(bench/win32)
endif()
