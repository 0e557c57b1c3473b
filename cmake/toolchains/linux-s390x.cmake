# Cross-builds the toolkit-free core and its tests for s390x (IBM Z: 64-bit, big-endian).
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(BRUSKO_CROSS_TRIPLET s390x-linux-gnu)
set(BRUSKO_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
