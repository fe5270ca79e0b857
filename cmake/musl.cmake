# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# A Windows build (cmake/windows/) is against the system's msvcrt.dll.
if(WIN32)
	set(HANDIX_MUSL_COMPILE "")
	set(HANDIX_MUSL_LINK "")
	set(HANDIX_LIBC msvcrt CACHE INTERNAL "The C library the program links against")
	message(STATUS "handix: the static Windows exe, against msvcrt.dll (no musl)")
	return()
endif()
# With HANDIX_MUSL on, as it is by default, the static program's targets
# (and only they: see handix_program) are compiled against the target's
# musl, from Debian's musl-dev for that architecture, through the driver
# profile it ships (musl-gcc.specs): the compiler's own headers and
# libgcc, musl's headers, start files and libc.a, never the host's when
# cross-compiling. The tests, benchmarks and fuzzer of the same tree keep
# the system's C library and C++ runtime. Without musl a native build goes
# on against the compiler's own C library; a cross build, or one with
# HANDIX_MUSL_REQUIRED, stops. With HANDIX_STATIC off the program is linked
# dynamically against glibc, as a distribution that links everything
# dynamically packages it. Either way configure names the build in one
# line.
set(HANDIX_MUSL_COMPILE "")
set(HANDIX_MUSL_LINK "")
set(HANDIX_LIBC glibc CACHE INTERNAL "The C library the program links against")
if(HANDIX_MUSL_REQUIRED AND NOT (HANDIX_MUSL AND HANDIX_STATIC))
	message(FATAL_ERROR "handix: HANDIX_MUSL_REQUIRED asks for the static musl build, "
		"but HANDIX_MUSL or HANDIX_STATIC is off")
endif()
if(NOT HANDIX_STATIC)
	message(STATUS "handix: the dynamic glibc build (HANDIX_STATIC is off)")
	return()
endif()
if(NOT HANDIX_MUSL)
	message(STATUS "handix: the static glibc build (HANDIX_MUSL is off)")
	return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/cross-tools.cmake)
handix_musl("${CMAKE_LIBRARY_ARCHITECTURE}" "${HANDIX_DEB_ARCH}")
set(triple ${MUSL_TRIPLE})
set(profile ${MUSL_LIB}/musl-gcc.specs)
if(NOT MUSL_FOUND)
	if(HANDIX_MUSL_REQUIRED OR CMAKE_CROSSCOMPILING)
		message(NOTICE "${MUSL_MISSING}")
		message(FATAL_ERROR "handix: musl is missing")
	endif()
	message(STATUS "handix: musl not found in ${MUSL_LIB}, so this is the static glibc "
		"build, not the static musl one that ships: ${MUSL_INSTALL} gives that")
	return()
endif()

set(HANDIX_MUSL_COMPILE "-specs=${profile}")
set(HANDIX_MUSL_LINK "-specs=${profile}")
set(HANDIX_LIBC musl CACHE INTERNAL "The C library the program links against")
message(STATUS "handix: linking statically against musl for ${triple} (${MUSL_LIB})")
