# The checks of a test tree, as CTest tests beside the suites: each proves
# an outcome on what the tree built, takes its facts from CMake as
# arguments, and fails with a line that names what broke. `ctest -L LABEL`
# replays a group.

# handix_check(NAME LABELS COMMAND...): a test of the labels LABELS (a list).
function(handix_check name labels)
	add_test(NAME ${name} COMMAND ${ARGN} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
	set_tests_properties(${name} PROPERTIES LABELS "${labels}")
endfunction()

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

set(checks ${PROJECT_SOURCE_DIR}/tests/checks)

# The compiler the tree's preset names built the program and the suites.
if(HANDIX_COMPILER)
	handix_check(compiler build bash ${checks}/compiler.sh ${HANDIX_COMPILER}
		$<TARGET_FILE:handix_failing_alloc> $<TARGET_FILE:cli_test>)
endif()

if(HANDIX_LIBC STREQUAL "musl" AND HANDIX_STATIC)
	handix_check(hardening hardening bash ${checks}/hardening.sh ${CMAKE_STRIP}
		${CMAKE_OBJDUMP} $<TARGET_FILE:handix>)
endif()

# The program's build, configured as this tree's, refuses a use of the C++
# runtime, a missing routine and a warning. A sanitizer's runtime brings
# the C++ runtime's symbols of its own.
set(configured -G Ninja)
foreach(v CMAKE_BUILD_TYPE CMAKE_C_COMPILER CMAKE_CXX_COMPILER CMAKE_C_FLAGS CMAKE_CXX_FLAGS
		CMAKE_C_FLAGS_RELEASE CMAKE_CXX_FLAGS_RELEASE CMAKE_EXE_LINKER_FLAGS
		CMAKE_COMPILE_WARNING_AS_ERROR HANDIX_STATIC HANDIX_MUSL HANDIX_MUSL_REQUIRED
		HANDIX_COVERAGE)
	list(APPEND configured "-D${v}=${${v}}")
endforeach()
list(APPEND configured -DHANDIX_TESTS=OFF)
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
	handix_check(build-faults build-faults bash ${checks}/build-faults.sh ${PROJECT_SOURCE_DIR}
		${configured})
endif()
set_tests_properties(examples PROPERTIES LABELS docs)

# Format and lint, in the tree that builds with clang.
if(HANDIX_LINT)
	handix_require(HANDIX_CLANG_FORMAT clang-format clang-format "the format check")
	handix_require(HANDIX_CLANG_TIDY clang-tidy clang-tidy "the lint check")
	file(GLOB_RECURSE formatted RELATIVE ${PROJECT_SOURCE_DIR}
		${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/hand/*.cpp
		${PROJECT_SOURCE_DIR}/cards/*.cpp ${PROJECT_SOURCE_DIR}/text/*.cpp
		${PROJECT_SOURCE_DIR}/text/*.h ${PROJECT_SOURCE_DIR}/tests/*.cpp
		${PROJECT_SOURCE_DIR}/tests/*.h ${PROJECT_SOURCE_DIR}/fuzz/*.cpp
		${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.c)
	handix_check(format lint ${HANDIX_CLANG_FORMAT} --dry-run --Werror ${formatted})
	file(GLOB_RECURSE program_sources RELATIVE ${PROJECT_SOURCE_DIR}
		${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/hand/*.cpp
		${PROJECT_SOURCE_DIR}/cards/*.cpp ${PROJECT_SOURCE_DIR}/text/*.cpp)
	# Built for Windows only, against headers that Linux lacks.
	list(REMOVE_ITEM program_sources text/pk_binmode.cpp)
	handix_check(tidy lint ${HANDIX_CLANG_TIDY} -p ${PROJECT_BINARY_DIR} --quiet
		--warnings-as-errors=* ${program_sources})
endif()

if(NOT HANDIX_CHECKS)
	return()
endif()

# The package of this tree, and the documents.
handix_require(HANDIX_LINTIAN lintian lintian "the package checks")
handix_require(HANDIX_FILE file file "the machine checks")
handix_require(HANDIX_MANDOC mandoc mandoc "the manual checks")
handix_require(HANDIX_MAN man man-db "the manual checks")
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE host_arch
	OUTPUT_STRIP_TRAILING_WHITESPACE)
set(deb ${PROJECT_BINARY_DIR}/handix_${PROJECT_VERSION}_${host_arch}.deb)
handix_check(package package bash ${checks}/package.sh ${deb} ${host_arch}
	${PROJECT_VERSION} ${HANDIX_MAN_DATE} ${HANDIX_EPOCH})
handix_check(hardening:package "hardening;package" bash ${checks}/hardening.sh
	${CMAKE_STRIP} ${CMAKE_OBJDUMP} $<TARGET_FILE:handix> ${deb})
# The same comparison, of another binary, must fail: the check compares
# the package with the binary it is given.
handix_check(hardening:package-of-another-binary "hardening;package" bash
	${checks}/hardening.sh ${CMAKE_STRIP} ${CMAKE_OBJDUMP}
	$<TARGET_FILE:handix_failing_alloc> ${deb})
set_tests_properties(hardening:package-of-another-binary PROPERTIES
	PASS_REGULAR_EXPRESSION "hardening: ${deb} holds another binary than")
handix_check(manual docs sh ${checks}/manual.sh ${PROJECT_BINARY_DIR}/handix.1)
handix_check(manual:width docs bash ${checks}/manwidth.sh ${PROJECT_BINARY_DIR}/handix.1)

# Every machine of cmake/arch/: the README's table, and where this Debian
# release ships its musl (HANDIX_ARCHS), its build from nothing, the
# binary's machine, its hardening and package, its build's refusals, and
# the suites that start the program, run against that machine's binaries
# here or under its emulator.
include(${PROJECT_SOURCE_DIR}/cmake/cross-tools.cmake)
file(GLOB toolchains ${PROJECT_SOURCE_DIR}/cmake/arch/*.cmake)
list(REMOVE_ITEM toolchains ${PROJECT_SOURCE_DIR}/cmake/arch/cross.cmake)
set(table "| ARCH | machine | `file` says | compiler package | emulator | Debian |\n|---|---|---|---|---|---|\n")
set(archs "")
foreach(toolchain ${toolchains})
	get_filename_component(a ${toolchain} NAME_WE)
	unset(f_HANDIX_NATIVE_ON)
	handix_facts(${toolchain} f)
	if(NOT f_HANDIX_DEB_ARCH STREQUAL a)
		message(FATAL_ERROR "handix: cmake/arch/${a}.cmake names the architecture ${f_HANDIX_DEB_ARCH}")
	endif()
	string(REPLACE "_" "-" package_triple "${f_HANDIX_GNU_TRIPLE}")
	set(compiler g++-${package_triple})
	if(a STREQUAL "amd64")
		set(compiler g++)
	endif()
	set(emulator "`${f_HANDIX_QEMU}`")
	if(f_CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64" OR "x86_64" IN_LIST f_HANDIX_NATIVE_ON)
		set(emulator "none on amd64 (`${f_HANDIX_QEMU}` elsewhere)")
	endif()
	string(REPLACE " " ", " debian "${f_HANDIX_DEBIAN}")
	string(REPLACE "|" "` or `" says "${f_HANDIX_FILE_MACHINE}")
	string(APPEND table "| `${a}` | ${f_HANDIX_DESCRIPTION} | `${says}` | "
		"`${compiler}` | ${emulator} | ${debian} |\n")
	handix_for_this_release(here "${f_HANDIX_DEBIAN}")
	if(here)
		list(APPEND archs ${a})
	endif()
	set(fact_${a}_machine "${f_HANDIX_FILE_MACHINE}")
	set(fact_${a}_triple ${f_HANDIX_GNU_TRIPLE})
	handix_emulator(fact_${a}_emulator ${f_HANDIX_QEMU} ${f_HANDIX_GNU_TRIPLE}
		${f_CMAKE_SYSTEM_PROCESSOR} ${f_HANDIX_NATIVE_ON})
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/machines.md "${table}")
handix_check(machines docs sh ${checks}/machines.sh README.md ${PROJECT_BINARY_DIR}/machines.md)

set(HANDIX_ARCHS "${archs}" CACHE STRING
	"The machines of cmake/arch/ the checks build and run (default: those this Debian release ships musl for)")
if(HANDIX_ARCHS)
	message(STATUS "handix: the checks build and run ${HANDIX_ARCHS}")
else()
	message(STATUS "handix: the checks build and run no other machine")
endif()
foreach(a ${HANDIX_ARCHS})
	if(NOT EXISTS ${PROJECT_SOURCE_DIR}/cmake/arch/${a}.cmake)
		message(FATAL_ERROR "handix: HANDIX_ARCHS names ${a}, which cmake/arch/ lacks")
	endif()
	set(tree ${PROJECT_BINARY_DIR}/arch/${a})
	set(emulator "${fact_${a}_emulator}")
	handix_check(${a}:build "${a};build" sh ${checks}/build.sh ${PROJECT_SOURCE_DIR} ${tree}
		${PROJECT_SOURCE_DIR}/cmake/arch/${a}.cmake)
	set_tests_properties(${a}:build PROPERTIES FIXTURES_SETUP ${a})
	handix_check(${a}:machine ${a} sh ${checks}/machine.sh ${tree}/handix "${fact_${a}_machine}")
	handix_check(${a}:hardening "${a};hardening" bash ${checks}/hardening.sh
		${fact_${a}_triple}-strip
		${fact_${a}_triple}-objdump ${tree}/handix ${tree}/handix_${PROJECT_VERSION}_${a}.deb)
	handix_check(${a}:package "${a};package" bash ${checks}/package.sh
		${tree}/handix_${PROJECT_VERSION}_${a}.deb ${a} ${PROJECT_VERSION} ${HANDIX_MAN_DATE}
		${HANDIX_EPOCH} ${emulator})
	handix_check(${a}:build-faults "${a};build-faults" bash ${checks}/build-faults.sh
		${PROJECT_SOURCE_DIR} --preset release
		--toolchain ${PROJECT_SOURCE_DIR}/cmake/arch/${a}.cmake)
	set(tests ${a}:machine ${a}:hardening ${a}:package)
	foreach(t cli_test alloc_fault_test)
		handix_check(${a}:${t} ${a} bash ${checks}/suite.sh $<TARGET_FILE:${t}>
			"${fact_${a}_machine}" ${tree}/handix ${tree}/handix_failing_alloc "${emulator}")
		list(APPEND tests ${a}:${t})
	endforeach()
	set_tests_properties(${tests} PROPERTIES FIXTURES_REQUIRED ${a})
endforeach()

include(${PROJECT_SOURCE_DIR}/cmake/windows/checks.cmake)
