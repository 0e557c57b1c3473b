# Cross-builds the toolkit-free core and its tests for arm64 (64-bit ARM).
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(BRUSKO_CROSS_TRIPLET aarch64-linux-gnu)
set(BRUSKO_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
