# Checks a built brusko.exe: a GUI program (subsystem 2) for Windows Vista (6.0) and later
# of the expected word size, at most 1 MiB, that imports only DLLs which every Windows has,
# so it needs nothing beside it, and whose version resource names the release.
# cmake -DEXECUTABLE=<exe> -DOBJDUMP=<mingw objdump> -DBITS=<32|64> -DRELEASE=<1|0>
#       -DVERSION=<x.y.z> -P CheckExecutable.cmake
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

# The oldest Windows the README promises; the runtime's imports need it (see the toolchain).
foreach(field MajorSubsystemVersion:6 MinorSubsystemVersion:0 MajorOSystemVersion:6
              MinorOSystemVersion:0)
  string(REPLACE ":" ";" field "${field}")
  list(GET field 0 name)
  list(GET field 1 expected)
  string(REGEX MATCH "\n${name}[ \t]+([0-9]+)" _ "${dump}")
  if(NOT CMAKE_MATCH_1 STREQUAL expected)
    message(FATAL_ERROR "${name} is '${CMAKE_MATCH_1}', not ${expected} (Windows Vista)")
  endif()
endforeach()

# The version resource's texts are UTF-16; each value follows its name. Only names and
# version-like texts are kept: other bytes may read as brackets, which CMake's lists take
# for quoting.
file(STRINGS "${EXECUTABLE}" texts ENCODING UTF-16LE
     REGEX "^(FileVersion|ProductVersion|[0-9]+(\\.[0-9]+)+)$")
foreach(field FileVersion ProductVersion)
  list(FIND texts ${field} at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The version resource has no ${field}")
  endif()
  math(EXPR at "${at} + 1")
  list(GET texts ${at} value)
  if(NOT value STREQUAL VERSION)
    message(FATAL_ERROR "The version resource's ${field} is '${value}', not ${VERSION}")
  endif()
endforeach()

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
