# The part the Linux cross toolchains share; they set BRUSKO_CROSS_TRIPLET and BRUSKO_QEMU
# first. Debian's cross compilers build for another architecture, and qemu's user mode runs
# what they build, test discovery included, with that architecture's C and C++ libraries
# from the compilers' own tree. Only from there: the build machine's library cache also
# names libraries of that architecture where dpkg has them as a second architecture (arm64
# for the arm64 package) or for multilib (i386 in /lib32), and a C library from there
# beside the tree's loader hangs a forked child under qemu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${BRUSKO_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${BRUSKO_CROSS_TRIPLET}-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${BRUSKO_QEMU} -L /usr/${BRUSKO_CROSS_TRIPLET}
    -E LD_LIBRARY_PATH=/usr/${BRUSKO_CROSS_TRIPLET}/lib)

# Headers and libraries come from that architecture's tree only; tools from the build
# machine.
set(CMAKE_FIND_ROOT_PATH /usr/${BRUSKO_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
