# The Windows desktop: the Win32 front end with its resources, and the tests that run its
# windows under Wine.
enable_language(RC)
add_subdirectory(src/shell/win32)
if(BUILD_TESTING)
  add_subdirectory(tests/win32)
endif()
