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

# The oldest Windows the programs run on is Vista (6.0): the POSIX-thread runtime that
# the C++ library's thread-safe statics pull in imports GetTickCount64, which came with
# Vista. The headers hide what is newer, and the executable's header says the same, so a
# loader older than Vista refuses the program with a clear message instead of a missing
# entry point.
set(CMAKE_C_FLAGS_INIT "-D_WIN32_WINNT=0x0600 -DWINVER=0x0600")
set(CMAKE_CXX_FLAGS_INIT "-D_WIN32_WINNT=0x0600 -DWINVER=0x0600")
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT
       " -Wl,--major-subsystem-version,6,--minor-subsystem-version,0"
       " -Wl,--major-os-version,6,--minor-os-version,0")
