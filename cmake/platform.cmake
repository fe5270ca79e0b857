# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# The tests of a platform's tree, one configured with a toolchain file of
# cmake/arch/ or cmake/windows/, as CTest tests: what HACKING.md's row of
# the platform says, the hardening and build ID of its binaries, its
# release files (the package and the tarball, or the zip) and the notices
# they carry, its build's refusals, and the suites that start the
# program. The suites are built once, for this machine, in a host's test
# tree, whose tests folder HANDIX_SUITES names (the platform preset names
# build/ci's); they run here against this tree's binaries, under its
# emulator where CMAKE_CROSSCOMPILING_EMULATOR names one, as CTest runs a
# test whose command is no target of the tree. The checks that a host's
# tree has too keep their twins there (cmake/checks.cmake); these have
# only the twins of what is the platform's own.
set(checks ${PROJECT_SOURCE_DIR}/tests/checks)
include(${PROJECT_SOURCE_DIR}/cmake/sample.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/members.cmake)
string(REPLACE ";" "," install_members "${HANDIX_INSTALL_MEMBERS}")
string(REPLACE ";" "," deb_members "${HANDIX_DEB_MEMBERS}")
string(REPLACE ";" "," zip_members "${HANDIX_ZIP_MEMBERS}")
set(sample "${HANDIX_SAMPLE_HAND}" "${HANDIX_SAMPLE_LINE}" "${HANDIX_REJECTED_HAND}"
	"${HANDIX_REJECTED_LINE}")
set(HANDIX_SUITES "" CACHE PATH
	"The tests folder of a host's test tree whose suites run against this tree's program")
handix_require(HANDIX_FILE file file "the platform check")
handix_require(HANDIX_MAN man man-db "the manual's checks")
if(WIN32)
	handix_require(HANDIX_UNZIP unzip unzip "the zip check")
else()
	handix_require(HANDIX_LINTIAN lintian lintian "the package check")
endif()

get_filename_component(platform ${CMAKE_TOOLCHAIN_FILE} NAME_WE)
file(STRINGS /etc/os-release release REGEX "^VERSION_ID=")
string(REGEX REPLACE "^VERSION_ID=\"?([^\"]*)\"?$" "\\1" release "${release}")
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE host
	OUTPUT_STRIP_TRAILING_WHITESPACE)
set(emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")
if(emulator STREQUAL "")
	set(emulator -)
endif()
if(NOT HANDIX_RUNS_HERE)
	message(FATAL_ERROR "handix: the ${platform} binaries cannot run here, so this tree's tests "
		"cannot: install what the line above names, or configure with -DBUILD_TESTING=OFF")
endif()

# HACKING.md's row of the platform is true of this tree. The twin's
# known-bad input: a copy whose row says another machine for `file`.
set(facts ${platform} ${release} ${host} ${emulator} ${CMAKE_CXX_COMPILER} "${HANDIX_SAMPLE_HAND}"
	"${HANDIX_SAMPLE_LINE}")
set(binaries $<TARGET_FILE:handix> $<TARGET_FILE:handix_failing_alloc>)
handix_check(platform platform bash ${checks}/platform.sh HACKING.md ${facts} ${binaries})
file(READ ${PROJECT_SOURCE_DIR}/HACKING.md doc)
string(REGEX REPLACE "(\n\\| `${platform}` \\| [^|]*\\| )[^|]*\\|" "\\1`VAX 11/780` |" doc "${doc}")
file(WRITE ${PROJECT_BINARY_DIR}/another-machine.md "${doc}")
handix_twin(platform platform "^platform: ${platform}: file says .* of [^,]*handix[^,]*, which the row's `VAX 11/780` does not$"
	bash ${checks}/platform.sh ${PROJECT_BINARY_DIR}/another-machine.md ${facts} ${binaries})

if(WIN32)
	# The PE hardening, and the exe's imports. The twins' known-bad
	# inputs: an ELF, which the 64-bit objdump reads and the 32-bit one
	# does not, and a copy of the exe that imports one DLL more.
	set(pe_hardening bash ${checks}/pe-hardening.sh)
	handix_check(hardening hardening ${pe_hardening} $<TARGET_FILE:handix> ${CMAKE_OBJDUMP})
	handix_twin(hardening hardening "^pe-hardening: .*: (not a PE image |.*objdump cannot read it)"
		${pe_hardening} ${CMAKE_COMMAND} ${CMAKE_OBJDUMP})
	handix_program(handix_extra_dll ${PROJECT_SOURCE_DIR}/tests/extra_dll.cpp)
	target_link_libraries(handix_extra_dll PRIVATE user32)
	handix_twin(hardening:imports hardening
		"^pe-hardening: .*: it imports USER32.dll, not only the system's " OF hardening
		${pe_hardening} $<TARGET_FILE:handix_extra_dll> ${CMAKE_OBJDUMP})
	# The zip. The twin's known-bad input: the failing-allocation copy in
	# place of the exe the suites ran.
	set(packed ${PROJECT_BINARY_DIR}/handix-${PROJECT_VERSION}-${HANDIX_WINDOWS}.zip)
	set(zip bash ${checks}/zip.sh ${packed} ${zip_members})
	set(texts ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/NOTICES ${HANDIX_EPOCH})
	handix_check(zip package ${zip} $<TARGET_FILE:handix> ${texts})
	handix_twin(zip package "^zip: .*: its handix.exe is not " ${zip}
		$<TARGET_FILE:handix_failing_alloc> ${texts})
else()
	set(hardening bash ${checks}/hardening.sh ${CMAKE_SYSTEM_PROCESSOR} ${CMAKE_STRIP}
		${CMAKE_OBJDUMP})
	set(packed ${PROJECT_BINARY_DIR}/handix_${PROJECT_VERSION}_${HANDIX_ARCH}.deb)
	handix_check(hardening hardening ${hardening} $<TARGET_FILE:handix> ${packed})
	handix_check(build-id build sh ${checks}/build-id.sh ${binaries})
	handix_check(package package bash ${checks}/package.sh ${packed} ${HANDIX_ARCH} ${PROJECT_VERSION}
		${HANDIX_MAN_DATE} ${HANDIX_EPOCH} ${emulator} ${sample} ${deb_members})
	handix_check(tarball package bash ${checks}/tarball.sh ${HANDIX_TARBALL} ${packed}
		${HANDIX_EPOCH} ${emulator} ${sample} ${install_members})
	set(tarball_notices ${PROJECT_BINARY_DIR}/handix.map ${HANDIX_TARBALL})
endif()
handix_check(notices package bash ${checks}/notices.sh ${PROJECT_BINARY_DIR}/handix.map ${packed}
	${tarball_notices})

# The program's build, configured as this tree's, refuses a use of the C++
# runtime, a missing routine and a warning.
set(toolchain ${CMAKE_TOOLCHAIN_FILE})
if(NOT IS_ABSOLUTE ${toolchain})
	get_filename_component(toolchain ${toolchain} ABSOLUTE BASE_DIR ${PROJECT_BINARY_DIR})
	if(NOT EXISTS ${toolchain})
		get_filename_component(toolchain ${CMAKE_TOOLCHAIN_FILE} ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
	endif()
endif()
handix_check(build-faults build-faults bash ${checks}/build-faults.sh ${PROJECT_SOURCE_DIR}
	runtime,missing,warning --preset release --toolchain ${toolchain})

# The suites that start the program, against this tree's binaries. A
# Windows tree does not run the cases of the suite Linux, which rest on
# what only Linux has (tests/cli_test.cpp); a case that skipped would
# fail its test, so a tree runs exactly the cases it registers. Under wine
# each tree has a wine prefix of its own, made once, before any run: wine
# makes a missing prefix on its first start, and runs that start at once
# race to make it. Wine's own lines on standard error are off, the exe's
# arguments are read as UTF-8, and wine has the runtime folder that a
# login session would give it: without one Debian 13's wine says so on
# standard error.
if(NOT HANDIX_SUITES)
	message(STATUS "handix: no HANDIX_SUITES names a host tree's suites, so this tree does "
		"not run them: the platform preset names build/ci's")
	return()
endif()
set(env "HANDIX_PROGRAM=$<TARGET_FILE:handix>"
	"HANDIX_FAILING_ALLOC=$<TARGET_FILE:handix_failing_alloc>")
set(filter "")
if(WIN32)
	set(prefix ${PROJECT_BINARY_DIR}/wineprefix)
	set(runtime ${PROJECT_BINARY_DIR}/wine-runtime)
	list(APPEND env "HANDIX_EMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}" WINEPREFIX=${prefix}
		WINEDEBUG=-all LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=${runtime})
	handix_check(wineprefix suite sh ${checks}/wineprefix.sh ${runtime} ${prefix})
	set_tests_properties(wineprefix PROPERTIES FIXTURES_SETUP wine ENVIRONMENT "${env}")
	set(filter --gtest_filter=-Linux.*)
elseif(NOT emulator STREQUAL "-")
	list(APPEND env "HANDIX_EMULATOR=${emulator}")
endif()
foreach(t cli_test alloc_fault_test)
	if(NOT EXISTS ${HANDIX_SUITES}/${t})
		message(FATAL_ERROR "handix: no ${HANDIX_SUITES}/${t}, the suite that runs against this "
			"tree's program: cmake --workflow --preset ci builds it there")
	endif()
	handix_check(${t} suite ${HANDIX_SUITES}/${t} ${filter})
	set_tests_properties(${t} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 1800
		FAIL_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
	if(WIN32)
		set_tests_properties(${t} PROPERTIES FIXTURES_REQUIRED wine)
	endif()
endforeach()
