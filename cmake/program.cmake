# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# handix_program(NAME [SOURCE...]) makes one build of the program: main,
# the routines it calls and the extra sources given. It links statically where
# HANDIX_STATIC asks, against musl where cmake/musl.cmake found it, and
# never with the C++ runtime: the link is made by the C compiler driver
# with no C++ library on the line, so a use of the runtime in app/, hand/,
# cards/ or text/ fails the link, and so does a routine that no source
# defines; the linker's handler (cmake/undefined-symbol) says which.
include(CheckLinkerFlag)
include(cmake/musl.cmake)

# CMake would add libstdc++ and libm to a C link of C++ objects. Only the
# program's targets are linked that way; every other C++ target is linked
# by the C++ driver, which adds its runtime itself.
set(CMAKE_CXX_IMPLICIT_LINK_LIBRARIES "")
set(HANDIX_GUARD ${PROJECT_SOURCE_DIR}/cmake/undefined-symbol)
if(WIN32 AND HANDIX_SYMBOL_PREFIX)
	set(HANDIX_GUARD ${PROJECT_SOURCE_DIR}/cmake/windows/undefined-symbol)
endif()
check_linker_flag(C "-Wl,--error-handling-script=${HANDIX_GUARD}" HANDIX_HAVE_GUARD_SCRIPT)

# The program's hardening is what takes effect in a static musl binary,
# which has no dynamic loader:
# - the stack protector (musl seeds its canary at start);
# - a stack that is not executable;
# - on x86, where it is the linker's default layout, read-only data outside
#   the executable segment. Elsewhere the linker joins them, and
#   -z separate-code would pad a binary of some 24 KiB to 140 KiB on the
#   machines of 64 KiB pages, so it is not asked for.
# Nothing would apply a RELRO segment, so none is written (-z norelro: the
# linker writes one by default), and -fcf-protection has no effect without
# the property note that musl's start files lack, so it is not passed.
# Static-pie costs some 6% of start-up (bench/README.md) and stays off;
# musl-dev's driver profile has no start file for it.
# tests/checks/hardening.sh proves each of these on the binary.
set(HANDIX_HARDENING -fstack-protector-strong)
if(HANDIX_LIBC STREQUAL "musl")
	list(APPEND HANDIX_MUSL_LINK -Wl,-z,norelro)
	# musl-gcc links by a profile of its own in place of GCC's, which
	# asks the linker for a GNU build ID: the note that ties the binary to its
	# debug file, a crash report and a package's -dbgsym. It is a hash of
	# the binary's bytes, so the same sources still link the same bytes.
	list(APPEND HANDIX_MUSL_LINK -Wl,--build-id)
endif()
# A Windows exe (cmake/windows/) has no segments: what its loader applies
# is in the PE header. Relocation to a random base, a 64-bit one where the
# image is PE32+, and no execution of data pages, named although the
# linker sets them by default. The stack protector's check and canary come
# from libssp, which the driver links in for -fstack-protector-strong.
# The image records no link time, so the same sources link the same bytes.
# tests/checks/pe-hardening.sh proves these on the exe. The entry point is
# wmain (-municode), which takes the arguments as the UTF-16 text Windows
# holds, not as the system's code page maps them.
set(HANDIX_WINDOWS_LINK "")
if(WIN32)
	set(HANDIX_WINDOWS_LINK -municode -fstack-protector-strong -Wl,--dynamicbase
		-Wl,--nxcompat -Wl,--no-insert-timestamp)
	if(HANDIX_HIGH_ENTROPY_VA)
		list(APPEND HANDIX_WINDOWS_LINK -Wl,--high-entropy-va)
	endif()
	# mingw's write takes an unsigned int count; theirs is a pk_strlen,
	# which is at most INT_MAX.
	set_source_files_properties(${PROJECT_SOURCE_DIR}/text/pk_printstr.cpp
		${PROJECT_SOURCE_DIR}/text/pk_printerr.cpp PROPERTIES COMPILE_OPTIONS -Wno-conversion)
endif()

# The routines come from a static library, so that those the program never
# calls stay out of it: handix_lib itself, or a copy built against musl for
# the program alone.
if(HANDIX_MUSL_COMPILE)
	add_library(handix_program_lib STATIC ${HANDIX_SOURCES})
	target_include_directories(handix_program_lib PUBLIC ${PROJECT_SOURCE_DIR}/text)
	target_compile_options(handix_program_lib PRIVATE ${HANDIX_NO_RUNTIME}
		${HANDIX_MUSL_COMPILE} ${HANDIX_HARDENING})
	set(HANDIX_PROGRAM_LIB handix_program_lib)
else()
	target_compile_options(handix_lib PRIVATE ${HANDIX_HARDENING})
	set(HANDIX_PROGRAM_LIB handix_lib)
endif()

# handix_executable(NAME SOURCE...): an executable compiled and linked as
# the program is, but for its routines.
function(handix_executable name)
	add_executable(${name} ${ARGN})
	target_compile_options(${name} PRIVATE ${HANDIX_NO_RUNTIME} ${HANDIX_MUSL_COMPILE}
		${HANDIX_HARDENING})
	target_link_options(${name} PRIVATE ${HANDIX_MUSL_LINK} ${HANDIX_WINDOWS_LINK})
	set_target_properties(${name} PROPERTIES LINKER_LANGUAGE C)
	if(HANDIX_STATIC)
		target_link_options(${name} PRIVATE -static)
	endif()
	if(HANDIX_HAVE_GUARD_SCRIPT)
		target_link_options(${name} PRIVATE "-Wl,--error-handling-script=${HANDIX_GUARD}")
	endif()
endfunction()

# Its link map, NAME.map, names the code of other packages that the link
# put into it, whose notices travel with it (cmake/notices.cmake).
function(handix_program name)
	handix_executable(${name} ${PROJECT_SOURCE_DIR}/app/main.cpp ${ARGN})
	target_link_libraries(${name} PRIVATE ${HANDIX_PROGRAM_LIB})
	target_link_options(${name} PRIVATE -Wl,-Map=${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
endfunction()
