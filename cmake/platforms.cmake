# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# The platforms handix builds for, one toolchain file each: the Debian
# machines of cmake/arch/ (family debian) and the Windows builds of
# cmake/windows/, named win and a number (family windows). Each file
# states its facts, one set(NAME value) a line; this file is their one
# reader. The checks include it; the scripts of .ci/ run it:
#   cmake [-DRELEASE=R] -P cmake/platforms.cmake
# prints one line a platform, "NAME FAMILY PACKAGES... ; RELEASES...",
# PACKAGES being what builds and runs it on this machine (its compiler,
# its C library, its emulator and what packs it), and only the platforms
# of Debian release R where one is given.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
	cmake_minimum_required(VERSION 3.25)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/cross-tools.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/windows/wine.cmake)

# handix_facts(TOOLCHAIN PREFIX): the facts of a toolchain file, each one
# line set(NAME value) or set(NAME "value"), as PREFIX_NAME.
function(handix_facts toolchain prefix)
	file(STRINGS ${toolchain} lines REGEX "^set\\([A-Z_]+ ")
	foreach(line ${lines})
		if(line MATCHES "^set\\(([A-Z_]+) \"?([^\"]*)\"?\\)$")
			set(${prefix}_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}" PARENT_SCOPE)
		endif()
	endforeach()
endfunction()

# handix_platforms(): HANDIX_ALL_PLATFORMS, every platform's name, and for
# each platform P, in the caller's scope:
#   P_FAMILY        debian or windows
#   P_TOOLCHAIN     its toolchain file
#   P_DESCRIPTION   the machine in a few words
#   P_RELEASES      the Debian releases that ship what builds it ("12 13")
#   P_MACHINE       its binaries' machine as file(1) names it
#   P_TRIPLE        the prefix of its compilers and binutils
#   P_PROCESSOR     its processor
#   P_NATIVE_ON     host processors whose kernel may run its binaries
#   P_EMULATOR      what runs its binaries on another machine
#   P_COMPILER      the package of its compilers (handix_host_compiler
#                   says which one a given host installs)
#   P_PACKAGES      the other packages that build, run and pack it here:
#                   its C library, its emulator's, zip's
function(handix_platforms)
	set(dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
	# A tree is configured again once a toolchain file is added, removed
	# or changed.
	set(again "")
	if(NOT CMAKE_SCRIPT_MODE_FILE)
		set(again CONFIGURE_DEPENDS)
	endif()
	file(GLOB debian ${again} ${dir}/arch/*.cmake)
	list(REMOVE_ITEM debian ${dir}/arch/cross.cmake)
	file(GLOB windows ${again} ${dir}/windows/win[0-9]*.cmake)
	set(all "")
	handix_facts(${dir}/arch/cross.cmake default)
	if(again)
		set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
			${debian} ${windows})
	endif()
	foreach(toolchain ${debian} ${windows})
		get_filename_component(p ${toolchain} NAME_WE)
		foreach(fact DEB_ARCH WINDOWS NATIVE_ON GNU_TRIPLE MINGW_TRIPLE QEMU EMULATOR_PACKAGE)
			unset(f_HANDIX_${fact})
		endforeach()
		handix_facts(${toolchain} f)
		if(toolchain IN_LIST debian)
			set(family debian)
			set(name "${f_HANDIX_DEB_ARCH}")
			set(triple ${f_HANDIX_GNU_TRIPLE})
			set(emulator ${f_HANDIX_QEMU})
			if(NOT f_HANDIX_EMULATOR_PACKAGE)
				set(f_HANDIX_EMULATOR_PACKAGE ${default_HANDIX_DEFAULT_EMULATOR_PACKAGE})
			endif()
			set(packages musl-dev:${p} ${f_HANDIX_EMULATOR_PACKAGE})
		else()
			set(family windows)
			set(name "${f_HANDIX_WINDOWS}")
			set(triple ${f_HANDIX_MINGW_TRIPLE})
			set(emulator wine)
			string(REPLACE " " ";" packages "${HANDIX_WINE_PACKAGES} zip man-db")
		endif()
		if(NOT name STREQUAL p)
			message(FATAL_ERROR "handix: ${toolchain} names the platform '${name}'")
		endif()
		set(${p}_FAMILY ${family} PARENT_SCOPE)
		set(${p}_TOOLCHAIN ${toolchain} PARENT_SCOPE)
		set(${p}_DESCRIPTION "${f_HANDIX_DESCRIPTION}" PARENT_SCOPE)
		set(${p}_RELEASES "${f_HANDIX_DEBIAN}" PARENT_SCOPE)
		set(${p}_MACHINE "${f_HANDIX_FILE_MACHINE}" PARENT_SCOPE)
		set(${p}_TRIPLE ${triple} PARENT_SCOPE)
		set(${p}_PROCESSOR ${f_CMAKE_SYSTEM_PROCESSOR} PARENT_SCOPE)
		set(${p}_NATIVE_ON "${f_HANDIX_NATIVE_ON}" PARENT_SCOPE)
		set(${p}_EMULATOR ${emulator} PARENT_SCOPE)
		set(${p}_COMPILER ${f_HANDIX_COMPILER_PACKAGE} PARENT_SCOPE)
		set(${p}_PACKAGES "${packages}" PARENT_SCOPE)
		list(APPEND all ${p})
	endforeach()
	set(HANDIX_ALL_PLATFORMS "${all}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
	handix_platforms()
	cmake_host_system_information(RESULT host QUERY OS_PLATFORM)
	foreach(p ${HANDIX_ALL_PLATFORMS})
		string(REPLACE " " ";" releases "${${p}_RELEASES}")
		if(DEFINED RELEASE AND NOT RELEASE IN_LIST releases)
			continue()
		endif()
		handix_host_compiler(compiler ${${p}_COMPILER} ${${p}_PROCESSOR} ${host})
		string(REPLACE ";" " " packages "${compiler};${${p}_PACKAGES}")
		execute_process(COMMAND ${CMAKE_COMMAND} -E echo
			"${p} ${${p}_FAMILY} ${packages} ; ${${p}_RELEASES}")
	endforeach()
endif()
