# The hardening Debian gives its own packages, for every target of a Linux build: stack
# protection, a position-independent program, relocations resolved at start-up and then
# made read-only, and checked C library calls where the optimiser can check them.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong)
# _FORTIFY_SOURCE does nothing without optimisation, and glibc warns about that.
add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro,-z,now)
