# Cross-builds for 64-bit Windows with mingw-w64: the main release, and the tests under Wine.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(BRUSKO_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
