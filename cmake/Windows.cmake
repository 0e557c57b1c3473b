# The Windows desktop: the Win32 front end with its resources, the tests that run its
# windows under Wine, and its benchmarks.
enable_language(RC)
add_subdirectory(src/shell/win32)
# The windows are played under Wine in the 64-bit test builds. The release builds check only
# the executable, registered here as tests/win32 registers it, so that building a release
# needs no Wine.
option(BRUSKO_WINE_TESTS "Play the 64-bit program's windows under Wine in the tests" ON)
if(BUILD_TESTING AND BRUSKO_WINE_TESTS)
  add_subdirectory(tests/win32)
elseif(BUILD_TESTING)
  add_test(NAME win32_executable_check
           COMMAND ${CMAKE_COMMAND} -DEXECUTABLE=$<TARGET_FILE:brusko> -DOBJDUMP=${CMAKE_OBJDUMP}
                   -DBITS=$<IF:$<EQUAL:${CMAKE_SIZEOF_VOID_P},4>,32,64>
                   -DRELEASE=$<CONFIG:Release,MinSizeRel> -DVERSION=${PROJECT_VERSION}
                   -P ${PROJECT_SOURCE_DIR}/tests/win32/CheckExecutable.cmake)
endif()
if(BRUSKO_BUILD_BENCHMARKS)
  add_subdirectory(bench/win32)
endif()
