# With HANDIX_MUSL on, every target of this build is compiled and linked
# against musl through the specs file of musl-gcc (Debian's musl-tools), with
# the compilers the preset names. Without musl-gcc the build goes on against
# the C library of the compiler, and says so in one line.
set(HANDIX_LIBC glibc CACHE INTERNAL "The C library the program links against")
if(NOT HANDIX_MUSL)
	return()
endif()
if(HANDIX_TESTS OR HANDIX_BENCH OR HANDIX_FUZZ)
	message(FATAL_ERROR "handix: HANDIX_MUSL builds only the program; "
		"the tests, benchmarks and fuzzer use the C++ runtime of the system")
endif()

find_program(HANDIX_MUSL_GCC musl-gcc)
set(specs "")
if(HANDIX_MUSL_GCC)
	file(STRINGS "${HANDIX_MUSL_GCC}" lines REGEX "musl-gcc\\.specs")
	string(REGEX MATCH "[^\" ]*/musl-gcc\\.specs" specs "${lines}")
endif()
if(specs STREQUAL "" OR NOT EXISTS "${specs}")
	message(STATUS "handix: musl-gcc not found, so this is the static glibc build; "
		"apt-get install musl-tools for the smaller, faster musl build")
	return()
endif()

add_compile_options("-specs=${specs}")
# Two load segments instead of four: the headers and read-only data share
# the code's segment, which spares process start two mappings and their
# page faults (a few per cent of the whole run, see bench/run).
add_link_options("-specs=${specs}" -static -Wl,-z,noseparate-code)
set(HANDIX_LIBC musl CACHE INTERNAL "The C library the program links against")
message(STATUS "handix: linking statically against musl (${specs})")
