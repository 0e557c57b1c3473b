# The part both mingw-w64 toolchains share; they set BRUSKO_MINGW_TRIPLET first. Debian's
# POSIX-thread compilers, so that std::thread and std::mutex work; every program links the
# runtimes statically, so nothing from the compiler ships beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${BRUSKO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BRUSKO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${BRUSKO_MINGW_TRIPLET}-windres)

# Headers and libraries come from the Windows tree only; tools from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${BRUSKO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
