# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# handix_emulator(VAR QEMU TRIPLE PROCESSOR [NATIVE_ON...]): the emulator
# that runs a machine's binaries here into VAR, empty where this machine
# runs them itself, NOTFOUND where it needs QEMU and has none. A host of
# the same processor runs them; so does one of the processors NATIVE_ON
# names, where its kernel starts the cross C library's own loader (an
# x86_64 kernel without 32-bit support refuses it).
function(handix_emulator var qemu triple processor)
	if(processor STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
		set(${var} "" PARENT_SCOPE)
		return()
	endif()
	if(CMAKE_HOST_SYSTEM_PROCESSOR IN_LIST ARGN)
		file(GLOB loaders /usr/${triple}/lib*/ld*.so.[0-9])
		foreach(loader ${loaders})
			execute_process(COMMAND ${loader} --version RESULT_VARIABLE ran
				OUTPUT_QUIET ERROR_QUIET)
			if(ran STREQUAL "0")
				set(${var} "" PARENT_SCOPE)
				return()
			endif()
		endforeach()
	endif()
	find_program(HANDIX_EMULATOR_${qemu} ${qemu})
	set(${var} ${HANDIX_EMULATOR_${qemu}} PARENT_SCOPE)
endfunction()

# handix_musl(TRIPLE DEB_ARCH): where the musl of the machine of the GNU
# TRIPLE is, and what installs it: MUSL_TRIPLE, MUSL_LIB, MUSL_FOUND;
# MUSL_PREPARE and MUSL_PACKAGE, the commands before apt-get install
# (empty, or those that add another architecture to dpkg) and the
# package; MUSL_INSTALL, the whole command; and MUSL_MISSING, the line
# that says a musl build lacks it. Debian's multiarch names:
# x86_64-linux-gnu has its musl in x86_64-linux-musl, arm-linux-gnueabihf
# in arm-linux-musleabihf, arm-linux-gnueabi in arm-linux-musleabi, but
# mips64el-linux-gnuabi64 in mips64el-linux-musl (musl has one 64-bit MIPS
# ABI and names none).
function(handix_musl triple deb_arch)
	string(REGEX REPLACE "-linux-gnu(abi64)?" "-linux-musl" musl "${triple}")
	set(lib /usr/lib/${musl})
	set(found OFF)
	if(NOT musl STREQUAL "" AND EXISTS ${lib}/musl-gcc.specs AND EXISTS ${lib}/libc.a
			AND EXISTS /usr/include/${musl}/stdlib.h)
		set(found ON)
	endif()
	set(package musl-dev)
	set(prepare "")
	if(deb_arch)
		set(package musl-dev:${deb_arch})
		# dpkg installs another architecture's packages only once it is
		# added to dpkg, and apt knows them only after the next update.
		execute_process(COMMAND dpkg --print-architecture
			OUTPUT_VARIABLE host_arch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
		if(NOT deb_arch STREQUAL host_arch)
			set(prepare "dpkg --add-architecture ${deb_arch} && apt-get update")
		endif()
	endif()
	set(MUSL_TRIPLE ${musl} PARENT_SCOPE)
	set(MUSL_LIB ${lib} PARENT_SCOPE)
	set(MUSL_FOUND ${found} PARENT_SCOPE)
	set(MUSL_PACKAGE ${package} PARENT_SCOPE)
	set(MUSL_PREPARE "${prepare}" PARENT_SCOPE)
	set(install "apt-get install ${package}")
	if(prepare)
		set(install "${prepare} && ${install}")
	endif()
	set(MUSL_INSTALL "${install}" PARENT_SCOPE)
	set(MUSL_MISSING "handix: musl for ${musl} not found in ${lib} (this build is the musl binary): ${install}"
		PARENT_SCOPE)
endfunction()

# handix_cross_compiler(LANG BUILD PACKAGE NAME...): CMAKE_<LANG>_COMPILER
# of a toolchain file, the first NAME found, over the compilers a preset
# names for the host; none stops configure with one line naming the last
# NAME and the PACKAGE that provides it. Where the toolchain file's
# handix_musl found no musl, that is named as well, and then both in one
# line.
function(handix_cross_compiler lang build package)
	find_program(HANDIX_CROSS_${lang} NAMES ${ARGN})
	if(NOT HANDIX_CROSS_${lang})
		list(GET ARGN -1 tool)
		message(NOTICE "handix: ${tool} not found (the ${build} build): apt-get install ${package}")
		if(DEFINED MUSL_FOUND AND NOT MUSL_FOUND)
			set(all "apt-get install ${package} ${MUSL_PACKAGE}")
			if(MUSL_PREPARE)
				set(all "${MUSL_PREPARE} && ${all}")
			endif()
			message(NOTICE "${MUSL_MISSING}")
			message(NOTICE "handix: all of them: ${all}")
		endif()
		# CMake looks for the build program after a toolchain file that
		# stops, and would add that it found none.
		if(CMAKE_GENERATOR STREQUAL "Ninja")
			find_program(CMAKE_MAKE_PROGRAM NAMES ninja-build ninja)
		endif()
		message(FATAL_ERROR "handix: a cross compiler is missing")
	endif()
	set(CMAKE_${lang}_COMPILER ${HANDIX_CROSS_${lang}} CACHE FILEPATH "" FORCE)
endfunction()

# handix_cross_compilers(BUILD PACKAGE TRIPLE [SUFFIX]): both compilers of
# a toolchain file, TRIPLE-gcc and TRIPLE-g++, each as TRIPLE-DRIVERSUFFIX
# (SUFFIX with its dash, as -win32) where that is installed
# (handix_cross_compiler).
function(handix_cross_compilers build package triple)
	foreach(lang C CXX)
		if(lang STREQUAL C)
			set(driver gcc)
		else()
			set(driver g++)
		endif()
		set(names ${triple}-${driver})
		if(ARGN)
			set(names ${triple}-${driver}${ARGN} ${names})
		endif()
		handix_cross_compiler(${lang} ${build} ${package} ${names})
	endforeach()
endfunction()

# handix_host_compiler(VAR PACKAGE PROCESSOR HOST): the package that
# installs the Linux compilers PACKAGE (g++-TRIPLE) of a PROCESSOR on a
# HOST processor. Debian ships the host's own TRIPLE-g++ in g++, and has
# no g++-TRIPLE of it; either brings the C compiler too.
function(handix_host_compiler var package processor host)
	if(processor STREQUAL host AND package MATCHES "-linux-")
		set(package g++)
	endif()
	set(${var} ${package} PARENT_SCOPE)
endfunction()
