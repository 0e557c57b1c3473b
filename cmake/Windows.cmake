# The Windows desktop: the Win32 front end with its resources, and the tests that run its
# windows under Wine.
enable_language(RC)
add_subdirectory(src/shell/win32)
if(BUILD_TESTING)
  add_subdirectory(tests/win32)
endif()
# Its benchmark beside the tests, for wine64 to run.
if(BUILD_TESTING AND CMAKE_SIZEOF_VOID_P EQUAL 8)
  add_subdirectory(bench/win32)
endif()
