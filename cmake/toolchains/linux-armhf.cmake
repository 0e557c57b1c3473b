# Cross-builds the toolkit-free core and its tests for armhf (32-bit ARM, hardware floats).
set(CMAKE_SYSTEM_PROCESSOR arm)
set(BRUSKO_CROSS_TRIPLET arm-linux-gnueabihf)
set(BRUSKO_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
