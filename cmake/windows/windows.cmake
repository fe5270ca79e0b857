# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# Shared by the toolchain files of cmake/windows/. Each is the one home of
# the facts that build one Windows exe, and then includes this file:
#   HANDIX_WINDOWS          the build's name, as the zip names it
#   HANDIX_MINGW_TRIPLE     the cross compilers' prefix
#   HANDIX_COMPILER_PACKAGE the Debian package of those compilers
#   CMAKE_SYSTEM_PROCESSOR  the processor
#   HANDIX_WINE_LOADER      wine's loader of its exe (cmake/windows/wine.cmake)
#   HANDIX_HIGH_ENTROPY_VA  whether the image can take a 64-bit random base
#   HANDIX_SYMBOL_PREFIX    what the C symbols of the machine begin with
# What a user reads of each is its row in HACKING.md's table of the other
# machines, which its own tree checks (cmake/platform.cmake). The build is
# a static exe against the system's msvcrt.dll, with no C++ runtime
# (cmake/program.cmake), and a zip of it (cmake/windows/zip.cmake).
set(CMAKE_SYSTEM_NAME Windows)
include(${CMAKE_CURRENT_LIST_DIR}/../cross-tools.cmake)
# The win32 compilers use the system's threads, not winpthreads, which a
# static exe would carry.
handix_cross_compilers(${HANDIX_WINDOWS} ${HANDIX_COMPILER_PACKAGE} ${HANDIX_MINGW_TRIPLE} -win32)
set(CMAKE_FIND_ROOT_PATH /usr/${HANDIX_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Building the exe needs the compilers alone; wine is what runs it here,
# CMake's emulator of the build where it is installed.
include(${CMAKE_CURRENT_LIST_DIR}/wine.cmake)
find_program(HANDIX_WINE wine)
find_program(HANDIX_WINE_LOADER_PATH ${HANDIX_WINE_LOADER} PATHS ${HANDIX_WINE_LOADER_DIR}
	NO_DEFAULT_PATH)
if(HANDIX_WINE AND HANDIX_WINE_LOADER_PATH)
	set(CMAKE_CROSSCOMPILING_EMULATOR ${HANDIX_WINE})
	set(HANDIX_RUNS_HERE ON CACHE INTERNAL "Whether the binaries of the build run here")
else()
	set(HANDIX_RUNS_HERE OFF CACHE INTERNAL "Whether the binaries of the build run here")
endif()
# Said once a configure: the toolchain file is read more than once.
get_property(said GLOBAL PROPERTY HANDIX_EMULATOR_SAID)
if(NOT said)
	set_property(GLOBAL PROPERTY HANDIX_EMULATOR_SAID ON)
	if(CMAKE_CROSSCOMPILING_EMULATOR)
		message(STATUS "handix: the ${HANDIX_WINDOWS} exe runs here under ${HANDIX_WINE}")
	else()
		message(STATUS "handix: wine's ${HANDIX_WINE_LOADER} not found, so the ${HANDIX_WINDOWS} "
			"exe builds but cannot run here: ${HANDIX_WINE_PREPARE} && apt-get install "
			"${HANDIX_WINE_PACKAGES}")
	endif()
endif()
set(HANDIX_WINDOWS ${HANDIX_WINDOWS} CACHE INTERNAL "The Windows build's name")
set(HANDIX_HIGH_ENTROPY_VA ${HANDIX_HIGH_ENTROPY_VA} CACHE INTERNAL
	"Whether the image can take a 64-bit random base")
set(HANDIX_SYMBOL_PREFIX "${HANDIX_SYMBOL_PREFIX}" CACHE INTERNAL
	"What the C symbols of the machine begin with")
