# handix_program(NAME [SOURCE...]) makes one build of the program: main,
# the routines it calls and the extra sources given. It links statically where
# HANDIX_STATIC asks, against musl where cmake/musl.cmake found it, and
# never with the C++ runtime: the link is made by the C compiler driver
# with no C++ library on the line, so a use of the runtime in app/, hand/,
# cards/ or text/ fails the link, and the linker's handler says why.
include(CheckLinkerFlag)
include(cmake/musl.cmake)

# CMake would add libstdc++ and libm to a C link of C++ objects. Only the
# program's targets are linked that way; every other C++ target is linked
# by the C++ driver, which adds its runtime itself.
set(CMAKE_CXX_IMPLICIT_LINK_LIBRARIES "")
set(HANDIX_GUARD ${PROJECT_SOURCE_DIR}/cmake/runtime-guard)
check_linker_flag(C "-Wl,--error-handling-script=${HANDIX_GUARD}" HANDIX_HAVE_GUARD_SCRIPT)

# Of Debian's default hardening options, those that cost the program under
# 5% of its wall time and under 500 instructions (bench/run hardening):
# the stack protector, read-only relocations bound at start, on x86_64
# control-flow protection, and the linker's default segment layout, with
# read-only data out of the executable segment (cmake/musl.cmake).
# Static-pie costs more (some 730 instructions of self-relocation and 6%)
# and stays off.
set(HANDIX_HARDENING_COMPILE "")
set(HANDIX_HARDENING_LINK "")
if(HANDIX_HARDENING)
	set(HANDIX_HARDENING_COMPILE -fstack-protector-strong)
	set(HANDIX_HARDENING_LINK -Wl,-z,relro,-z,now)
	if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
		list(APPEND HANDIX_HARDENING_COMPILE -fcf-protection)
	endif()
endif()

# The routines come from a static library, so that those the program never
# calls stay out of it: handix_lib itself, or a copy built for the program
# alone (against musl, hardened, or position-independent).
if(HANDIX_MUSL_COMPILE OR HANDIX_STATIC_PIE OR HANDIX_HARDENING)
	add_library(handix_program_lib STATIC ${HANDIX_SOURCES})
	set_target_properties(handix_program_lib PROPERTIES POSITION_INDEPENDENT_CODE ${HANDIX_STATIC_PIE})
	target_include_directories(handix_program_lib PUBLIC ${PROJECT_SOURCE_DIR}/text)
	target_compile_options(handix_program_lib PRIVATE -fno-exceptions -fno-rtti
		${HANDIX_MUSL_COMPILE} ${HANDIX_HARDENING_COMPILE})
	set(HANDIX_PROGRAM_LIB handix_program_lib)
else()
	set(HANDIX_PROGRAM_LIB handix_lib)
endif()

function(handix_program name)
	add_executable(${name} ${PROJECT_SOURCE_DIR}/app/main.cpp ${ARGN})
	target_link_libraries(${name} PRIVATE ${HANDIX_PROGRAM_LIB})
	target_compile_options(${name} PRIVATE -fno-exceptions -fno-rtti ${HANDIX_MUSL_COMPILE}
		${HANDIX_HARDENING_COMPILE})
	target_link_options(${name} PRIVATE ${HANDIX_MUSL_LINK} ${HANDIX_HARDENING_LINK})
	set_target_properties(${name} PROPERTIES LINKER_LANGUAGE C)
	if(HANDIX_STATIC_PIE)
		set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
		target_link_options(${name} PRIVATE -static-pie)
	elseif(HANDIX_STATIC OR HANDIX_LIBC STREQUAL "musl")
		target_link_options(${name} PRIVATE -static)
	endif()
	if(HANDIX_HAVE_GUARD_SCRIPT)
		target_link_options(${name} PRIVATE "-Wl,--error-handling-script=${HANDIX_GUARD}")
	endif()
endfunction()
