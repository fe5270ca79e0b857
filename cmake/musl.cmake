# With HANDIX_MUSL on, every target of this build is compiled and linked
# against musl, with the compilers the preset names, through the driver
# profile that musl-gcc (Debian's musl-tools) hands to gcc. Without
# musl-gcc the build goes on against the compiler's own C library, and
# says so in one line.
set(HANDIX_LIBC glibc CACHE INTERNAL "The C library the program links against")
if(NOT HANDIX_MUSL)
	return()
endif()
if(HANDIX_TESTS OR HANDIX_BENCH OR HANDIX_FUZZ)
	message(FATAL_ERROR "handix: HANDIX_MUSL builds only the program; "
		"the tests, benchmarks and fuzzer use the C++ runtime of the system")
endif()

find_program(HANDIX_MUSL_GCC musl-gcc)
set(profile "")
if(HANDIX_MUSL_GCC)
	file(STRINGS "${HANDIX_MUSL_GCC}" lines REGEX "musl-gcc\\.specs")
	string(REGEX MATCH "[^\" ]*/musl-gcc\\.specs" profile "${lines}")
endif()
if(profile STREQUAL "" OR NOT EXISTS "${profile}")
	message(STATUS "handix: musl-gcc not found, so this is the static glibc build; "
		"apt-get install musl-tools for the smaller, faster musl build")
	return()
endif()

add_compile_options("-specs=${profile}")
# Two load segments instead of four: the headers and read-only data share
# the code's segment, which spares process start two mappings and their
# page faults (a few per cent of the whole run, see bench/run).
add_link_options("-specs=${profile}" -static -Wl,-z,noseparate-code)
set(HANDIX_LIBC musl CACHE INTERNAL "The C library the program links against")
message(STATUS "handix: linking statically against musl (${profile})")
