# Cross-builds the toolkit-free core and its tests for armhf (32-bit ARM, hardware floats).
set(CMAKE_SYSTEM_PROCESSOR arm)
set(BRUSKO_CROSS_TRIPLET arm-linux-gnueabihf)
set(BRUSKO_QEMU qemu-arm)
# In ARM code, not Debian's default Thumb-2: a Thumb function's address is odd, and GCC 12's
# UndefinedBehaviorSanitizer takes every reference to a function (std::hex, a function
# handed on as a parameter) for a misaligned one, which would hide the real misalignments it
# is there to find. The cross-armhf preset, which sets the flags, names it too.
set(CMAKE_CXX_FLAGS_INIT "-marm")
set(CMAKE_C_FLAGS_INIT "-marm")
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
