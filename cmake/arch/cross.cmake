# Shared by the toolchain files of cmake/arch/: ARCH.cmake sets
# HANDIX_DEB_ARCH (Debian's name), HANDIX_GNU_TRIPLE (the cross
# compilers' prefix), CMAKE_SYSTEM_PROCESSOR and HANDIX_QEMU (the user-mode
# emulator, empty where the machine runs the binary itself), then includes
# this file. The build is the static musl binary for that machine, from
# musl-dev:ARCH (cmake/musl.cmake).
set(CMAKE_SYSTEM_NAME Linux)
# Debian ships the host's own TRIPLE-gcc in gcc; for another machine it is
# gcc-TRIPLE, with dashes for underscores (gcc-x86-64-linux-gnu).
string(REPLACE "_" "-" package_triple "${HANDIX_GNU_TRIPLE}")
foreach(lang C CXX)
	if(lang STREQUAL C)
		set(driver gcc)
	else()
		set(driver g++)
	endif()
	set(tool ${HANDIX_GNU_TRIPLE}-${driver})
	if(CMAKE_SYSTEM_PROCESSOR STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
		set(package ${driver})
	else()
		set(package ${driver}-${package_triple})
	endif()
	find_program(HANDIX_CROSS_${lang} ${tool})
	if(NOT HANDIX_CROSS_${lang})
		message(NOTICE "handix: ${tool} not found (the ${HANDIX_DEB_ARCH} build): "
			"apt-get install ${package}")
		message(FATAL_ERROR "handix: a cross compiler is missing")
	endif()
	# Over the compilers a preset names for the host.
	set(CMAKE_${lang}_COMPILER ${HANDIX_CROSS_${lang}} CACHE FILEPATH "" FORCE)
endforeach()
if(HANDIX_QEMU)
	find_program(HANDIX_QEMU_PATH ${HANDIX_QEMU})
	if(HANDIX_QEMU_PATH)
		set(CMAKE_CROSSCOMPILING_EMULATOR ${HANDIX_QEMU_PATH})
	endif()
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(HANDIX_DEB_ARCH ${HANDIX_DEB_ARCH} CACHE INTERNAL "The Debian architecture of the build")
