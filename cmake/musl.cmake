# With HANDIX_MUSL on, the program's targets (and only they: see
# handix_program) are compiled and linked statically against musl, through
# the driver profile that musl-gcc (Debian's musl-tools) hands to gcc. The
# tests, benchmarks and fuzzer of the same tree keep the system's C
# library and C++ runtime. Without musl the build goes on against the
# compiler's own C library, or, with HANDIX_MUSL_REQUIRED, stops. Either
# way configure names the C library in one line.
set(HANDIX_MUSL_COMPILE "")
set(HANDIX_MUSL_LINK "")
set(HANDIX_LIBC glibc CACHE INTERNAL "The C library the program links against")
if(HANDIX_STATIC)
	set(linkage "static")
else()
	set(linkage "dynamic")
endif()
if(NOT HANDIX_MUSL)
	message(STATUS "handix: the ${linkage} glibc build (HANDIX_MUSL is off)")
	return()
endif()

find_program(HANDIX_MUSL_GCC musl-gcc)
set(profile "")
if(HANDIX_MUSL_GCC)
	file(STRINGS "${HANDIX_MUSL_GCC}" lines REGEX "musl-gcc\\.specs")
	string(REGEX MATCH "[^\" ]*/musl-gcc\\.specs" profile "${lines}")
endif()
if(profile STREQUAL "" OR NOT EXISTS "${profile}")
	if(HANDIX_MUSL_REQUIRED)
		message(NOTICE "handix: musl-gcc not found (this build tests the musl binary): "
			"apt-get install musl-tools")
		message(FATAL_ERROR "handix: musl is missing")
	endif()
	message(STATUS "handix: musl-gcc not found, so this is the ${linkage} glibc build; "
		"apt-get install musl-tools for the smaller, faster musl build")
	return()
endif()

set(HANDIX_MUSL_COMPILE "-specs=${profile}")
# Two load segments instead of four: the headers and read-only data share
# the code's segment, which spares process start two mappings and their
# page faults (a few per cent of the whole run, see bench/run).
set(HANDIX_MUSL_LINK "-specs=${profile}" -static -Wl,-z,noseparate-code)
set(HANDIX_LIBC musl CACHE INTERNAL "The C library the program links against")
message(STATUS "handix: linking statically against musl (${profile})")
