# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# Shared by the toolchain files of cmake/arch/. Each ARCH.cmake is the one
# home of the facts that build one Debian architecture, and then includes
# this file:
#   HANDIX_DEB_ARCH         Debian's name of the architecture
#   HANDIX_GNU_TRIPLE       the cross compilers' prefix
#   HANDIX_COMPILER_PACKAGE the Debian package of those compilers, g++-TRIPLE
#                           with dashes for underscores (on a machine of
#                           the same processor, g++: handix_host_compiler)
#   CMAKE_SYSTEM_PROCESSOR  the processor, as uname -m names it
#   HANDIX_QEMU             the qemu-user emulator that runs its binaries on
#                           a machine of another kind
#   HANDIX_NATIVE_ON        optional: host processors whose kernel may run
#                           its binaries itself (x86_64 runs i686 ones)
# What a user reads of each (the machine in words, what file(1) says of
# its binaries, the Debian releases that ship what builds it) is its row
# in HACKING.md's table of the other machines, which the platform's own
# tree checks (cmake/platform.cmake). The build is the static musl binary
# for that machine, from musl-dev:ARCH (cmake/musl.cmake).
set(CMAKE_SYSTEM_NAME Linux)
include(${CMAKE_CURRENT_LIST_DIR}/../cross-tools.cmake)
handix_host_compiler(package ${HANDIX_COMPILER_PACKAGE} ${CMAKE_SYSTEM_PROCESSOR}
	${CMAKE_HOST_SYSTEM_PROCESSOR})
# A missing musl is named with missing compilers, in the same run.
handix_musl(${HANDIX_GNU_TRIPLE} ${HANDIX_DEB_ARCH})
handix_cross_compilers(${HANDIX_DEB_ARCH} ${package} ${HANDIX_GNU_TRIPLE})

# CMake's own emulator variable, empty where this machine runs the
# binaries itself, for whatever runs them from this tree.
handix_emulator(emulator ${HANDIX_QEMU} ${HANDIX_GNU_TRIPLE} ${CMAKE_SYSTEM_PROCESSOR}
	${HANDIX_NATIVE_ON})
if(emulator)
	set(CMAKE_CROSSCOMPILING_EMULATOR ${emulator})
endif()
# Whether the binaries run here at all, which the tree's tests need.
if(emulator STREQUAL "" OR emulator)
	set(HANDIX_RUNS_HERE ON CACHE INTERNAL "Whether the binaries of the build run here")
else()
	set(HANDIX_RUNS_HERE OFF CACHE INTERNAL "Whether the binaries of the build run here")
endif()
# Said once a configure: the toolchain file is read more than once.
get_property(said GLOBAL PROPERTY HANDIX_EMULATOR_SAID)
if(NOT said)
	set_property(GLOBAL PROPERTY HANDIX_EMULATOR_SAID ON)
	if(emulator STREQUAL "")
		message(STATUS "handix: this ${CMAKE_HOST_SYSTEM_PROCESSOR} machine runs "
			"the ${HANDIX_DEB_ARCH} binaries itself")
	elseif(emulator)
		message(STATUS "handix: the ${HANDIX_DEB_ARCH} binaries run here under ${emulator}")
	else()
		message(STATUS "handix: ${HANDIX_QEMU} not found, so the ${HANDIX_DEB_ARCH} "
			"binaries build but cannot run here: apt-get install qemu-user-static")
	endif()
endif()

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(HANDIX_DEB_ARCH ${HANDIX_DEB_ARCH} CACHE INTERNAL "The Debian architecture of the build")
