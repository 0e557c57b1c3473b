# Cross-builds the toolkit-free core and its tests for i386 (32-bit x86).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(BRUSKO_CROSS_TRIPLET i686-linux-gnu)
set(BRUSKO_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
