# Checks a built brusko.exe: a GUI program (subsystem 2) of the expected word size, at most
# 1 MiB, that imports only DLLs which every Windows has, so it needs nothing beside it.
# cmake -DEXECUTABLE=<exe> -DOBJDUMP=<mingw objdump> -DBITS=<32|64> -DRELEASE=<1|0>
#       -P CheckExecutable.cmake
# The size counts only for a release build: a debug build carries its debugging information.
cmake_minimum_required(VERSION 3.25)
set(system_dlls ADVAPI32.DLL COMCTL32.DLL GDI32.DLL KERNEL32.DLL MSVCRT.DLL USER32.DLL)
set(max_size 1048576)

file(SIZE "${EXECUTABLE}" size)
message(STATUS "${EXECUTABLE}: ${size} bytes")
if(RELEASE AND size GREATER max_size)
  message(FATAL_ERROR "${size} bytes, more than ${max_size}")
endif()

execute_process(COMMAND "${OBJDUMP}" -p "${EXECUTABLE}" OUTPUT_VARIABLE dump
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} could not read ${EXECUTABLE}")
endif()

# The optional header's magic: 010b is PE32, 020b PE32+.
if(BITS EQUAL 32)
  set(magic 010b)
else()
  set(magic 020b)
endif()
string(REGEX MATCH "\nMagic[ \t]+([0-9a-f]+)" _ "${dump}")
if(NOT CMAKE_MATCH_1 STREQUAL magic)
  message(FATAL_ERROR "Magic is '${CMAKE_MATCH_1}', not ${magic} for ${BITS} bits")
endif()
string(REGEX MATCH "\nSubsystem[ \t]+([0-9a-f]+)" _ "${dump}")
if(NOT CMAKE_MATCH_1 STREQUAL "00000002")
  message(FATAL_ERROR "Subsystem is '${CMAKE_MATCH_1}', not 00000002 (Windows GUI)")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
if(NOT imports)
  message(FATAL_ERROR "No imports found: is this a PE file?")
endif()
foreach(import IN LISTS imports)
  string(REPLACE "DLL Name: " "" dll "${import}")
  string(STRIP "${dll}" dll)
  string(TOUPPER "${dll}" dll)
  if(NOT dll IN_LIST system_dlls)
    message(FATAL_ERROR "Imports ${dll}, which is not part of Windows")
  endif()
  message(STATUS "imports ${dll}")
endforeach()
