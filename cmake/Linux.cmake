# The Linux desktop: the Qt 6 front end, freedesktop integration and a Debian package.

# Only the toolkit-free core and its tests, for an architecture whose Qt is not at hand:
# scripts/test cross-builds them so and runs them under qemu. GoogleTest is built here from
# the sources Debian ships, with the same compiler.
option(BRUSKO_TOOLKIT_FREE_ONLY "Build only the toolkit-free core and its tests, without Qt" OFF)
if(BRUSKO_TOOLKIT_FREE_ONLY)
  if(BUILD_TESTING)
    set(BRUSKO_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources to build")
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${BRUSKO_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)
    add_subdirectory(tests)
    add_subdirectory(fuzz)
  endif()
  return()
endif()

# Games go to their own folder, as Debian and the Filesystem Hierarchy Standard have it.
set(BRUSKO_INSTALL_GAMESDIR "games" CACHE STRING "Folder of the installed program, under the prefix")
# The installed program finds Qt where the system keeps it; an install RUNPATH (Qt's
# project setup asks for $ORIGIN ones) would let a folder next to it take precedence.
set(CMAKE_SKIP_INSTALL_RPATH ON)

# Qt's Gui package looks for xkbcommon's headers, which only its private API uses and this
# program does not; without them every configure would print "Could NOT find XKB", which
# reads as an error. Not looking keeps it quiet and needs no package only for that.
set(CMAKE_DISABLE_FIND_PACKAGE_XKB ON)
add_subdirectory(src/shell/qt)
# A stripped install (a package's) also drops the compilers' version notes, as Debian's
# own packaging does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(
      COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${BRUSKO_INSTALL_GAMESDIR}/brusko\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
add_subdirectory(resources)
if(BUILD_TESTING)
  add_subdirectory(tests)
  add_subdirectory(fuzz)
  add_subdirectory(tests/qt)
  add_subdirectory(tests/package)
endif()
if(BRUSKO_BUILD_BENCHMARKS)
  add_subdirectory(bench)
  add_subdirectory(bench/qt)
  add_subdirectory(bench/desktop)
endif()
