# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# The checks of a test tree, as CTest tests beside the suites: each proves
# an outcome on what the tree built, takes the tree's facts (its paths,
# version, dates and sample runs) from CMake as arguments, runs the tools
# that configure requires from the PATH, and fails with a line that names
# what broke. What a package, an install, a zip or a Linux tarball must
# hold comes from cmake/members.cmake; the zip and the tarball are made
# from it too, the package and the install by the install rules of
# cmake/package.cmake. Each has a negative twin, NAME:twin, fed a
# known-bad input of its own kind, which must fail with that check's own
# message, one that the check does not say when it passes. A platform's
# checks share the twins of their kind, which are of the host's check
# where there is one, else of the first platform's (OF); these have
# none: P:build, whose failure is the build's own; build-faults and
# P:build-faults, whose refusals are the build's (build-faults:warning,
# of the ci tree, has one); install:root-and-nobody, the install check
# as root and as nobody; dist:validator, the validator's setup; dist:reuse
# and dist:notices, the checks of reuse and P:notices on the release's
# files; and fuzz (fuzz/). The checks named *-cases, and bounded, are
# made of negative cases of the watchers themselves. `ctest -L LABEL`
# replays a group, and `ctest -L P` platform P.

# handix_check and handix_twin register them (cmake/tools.cmake); the
# twins' known-bad files are in ${faults}, tests/faults/.

set(checks ${PROJECT_SOURCE_DIR}/tests/checks)
include(${PROJECT_SOURCE_DIR}/cmake/sample.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/members.cmake)
string(REPLACE ";" "," install_members "${HANDIX_INSTALL_MEMBERS}")
string(REPLACE ";" "," deb_members "${HANDIX_DEB_MEMBERS}")
string(REPLACE ";" "," tarball_members "${HANDIX_TARBALL_MEMBERS}")
string(REPLACE ";" "," zip_members "${HANDIX_ZIP_MEMBERS}")
set(sample "${HANDIX_SAMPLE_HAND}" "${HANDIX_SAMPLE_LINE}" "${HANDIX_REJECTED_HAND}"
	"${HANDIX_REJECTED_LINE}")

# What twin.sh takes for a failure of a check, on commands whose ends are
# known.
handix_check(twin-cases twin bash ${checks}/twin-cases.sh)
# What .ci/run reads of ctest's output and of what its steps made, on
# logs and files of known outcomes.
handix_check(ci-logs-cases twin bash ${checks}/ci-logs-cases.sh)

# The checks of what a preset promises of its tree, label preset, are
# registered where the preset promises it: the compiler it names, warnings
# as errors, and the hardening of the static musl binary that ships (the
# release's flags, in the trees that require musl). Any other tree, such
# as a packager's with flags of its own, promises none of them.

# The compiler the preset names built the program, as its failing-
# allocation copy shows (handix itself keeps no .comment section), and
# the suites; the other compiler did not.
if(HANDIX_COMPILER)
	set(built $<TARGET_FILE:handix_failing_alloc> $<TARGET_FILE:cli_test>)
	handix_check(compiler "build;preset" bash ${checks}/compiler.sh ${HANDIX_COMPILER} ${built})
	if(HANDIX_COMPILER STREQUAL "gcc")
		set(other clang)
	else()
		set(other gcc)
	endif()
	handix_twin(compiler "build;preset" "^compiler: .* was not built by ${other}$" bash
		${checks}/compiler.sh ${other} ${built})
endif()

# The ELF hardening of the program, for the processor that lays it out.
set(hardening bash ${checks}/hardening.sh ${CMAKE_SYSTEM_PROCESSOR} ${CMAKE_STRIP}
	${CMAKE_OBJDUMP})
if(HANDIX_MUSL_REQUIRED)
	handix_check(hardening "hardening;preset" ${hardening} $<TARGET_FILE:handix>)
	# A suite is a dynamic binary of the system's C library.
	handix_twin(hardening "hardening;preset" "^hardening: .*cli_test is not static$" ${hardening}
		$<TARGET_FILE:cli_test>)
endif()

# The program's build, configured as this tree's, refuses a use of the C++
# runtime and a missing routine, and where this tree makes warnings errors,
# a warning. A sanitizer's runtime brings the C++ runtime's symbols of its
# own.
set(configured "-G${CMAKE_GENERATOR}")
foreach(v CMAKE_MAKE_PROGRAM CMAKE_BUILD_TYPE CMAKE_C_COMPILER CMAKE_CXX_COMPILER CMAKE_C_FLAGS
		CMAKE_CXX_FLAGS CMAKE_C_FLAGS_RELEASE CMAKE_CXX_FLAGS_RELEASE CMAKE_EXE_LINKER_FLAGS
		CMAKE_INTERPROCEDURAL_OPTIMIZATION CMAKE_COMPILE_WARNING_AS_ERROR HANDIX_STATIC HANDIX_MUSL
		HANDIX_MUSL_REQUIRED HANDIX_COVERAGE)
	list(APPEND configured "-D${v}=${${v}}")
endforeach()
list(APPEND configured -DBUILD_TESTING=OFF)
set(build_faults bash ${checks}/build-faults.sh ${PROJECT_SOURCE_DIR})
if(NOT sanitized)
	handix_check(build-faults build-faults ${build_faults} runtime,missing ${configured})
	if(CMAKE_COMPILE_WARNING_AS_ERROR)
		handix_check(build-faults:warning "build-faults;preset" ${build_faults} warning
			${configured})
		# A build that takes warnings must fail it.
		if(HANDIX_CHECKS)
			handix_twin(build-faults:warning "build-faults;preset"
				"^build-faults: the build took the planted warning fault$" ${build_faults}
				warning ${configured} -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF)
		endif()
	endif()
endif()

# What the tree installs names neither the folder it was built in nor the
# source folder, whatever the flags; but for coverage, whose program
# writes its counts into its build folder by name, and the sanitizers,
# whose runtime names each source as it was given. The twin's known-bad
# file, installed beside them, is a compressed text that holds the build
# folder's path.
if(NOT HANDIX_COVERAGE AND NOT sanitized)
	set(installed_paths bash ${checks}/installed-paths.sh ${CMAKE_OBJCOPY} ${PROJECT_BINARY_DIR}
		${PROJECT_SOURCE_DIR})
	handix_check(installed-paths install ${installed_paths})
	file(WRITE ${PROJECT_BINARY_DIR}/holds-the-build-path "${PROJECT_BINARY_DIR}\n")
	file(ARCHIVE_CREATE OUTPUT ${PROJECT_BINARY_DIR}/holds-the-build-path.gz
		PATHS ${PROJECT_BINARY_DIR}/holds-the-build-path FORMAT raw COMPRESSION GZip)
	handix_twin(installed-paths install "^installed-paths: holds-the-build-path.gz holds the path "
		${installed_paths} ${PROJECT_BINARY_DIR}/holds-the-build-path.gz)
endif()

# Format and lint, in the tree that builds with clang; each twin runs the
# same command on a file of its kind of finding.
if(HANDIX_LINT)
	handix_require(HANDIX_CLANG_FORMAT clang-format clang-format "the format check")
	handix_require(HANDIX_CLANG_TIDY clang-tidy clang-tidy "the lint check")
	file(GLOB_RECURSE formatted RELATIVE ${PROJECT_SOURCE_DIR}
		${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/hand/*.cpp
		${PROJECT_SOURCE_DIR}/cards/*.cpp ${PROJECT_SOURCE_DIR}/text/*.cpp
		${PROJECT_SOURCE_DIR}/text/*.h ${PROJECT_SOURCE_DIR}/tests/*.cpp
		${PROJECT_SOURCE_DIR}/tests/*.h ${PROJECT_SOURCE_DIR}/fuzz/*.cpp
		${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.c)
	set(format ${HANDIX_CLANG_FORMAT} --dry-run --Werror)
	handix_check(format lint ${format} ${formatted})
	handix_twin(format lint "misformatted.cc:.*error: code should be clang-formatted"
		${format} ${faults}/misformatted.cc)
	file(GLOB_RECURSE program_sources RELATIVE ${PROJECT_SOURCE_DIR}
		${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/hand/*.cpp
		${PROJECT_SOURCE_DIR}/cards/*.cpp ${PROJECT_SOURCE_DIR}/text/*.cpp)
	# Built for Windows only, against headers that Linux lacks.
	list(REMOVE_ITEM program_sources text/pk_binmode.cpp)
	# .clang-tidy makes every finding an error, for the check and its twin.
	set(tidy ${HANDIX_CLANG_TIDY} --quiet)
	handix_check(tidy lint ${tidy} -p ${PROJECT_BINARY_DIR} ${program_sources})
	# A finding of the style checks, the narrowest group it enables.
	handix_twin(tidy lint "error: .*\\[readability-else-after-return,-warnings-as-errors\\]"
		${tidy} ${faults}/tidy_finding.cc -- -std=c++17)
endif()

if(NOT HANDIX_CHECKS)
	return()
endif()

# The package of this tree, the documents, and the install and uninstall
# of a build folder of the release preset.
handix_require(HANDIX_LINTIAN lintian lintian "the package checks")
handix_require(HANDIX_FILE file file "the machine checks")
handix_require(HANDIX_MANDOC mandoc mandoc "the manual checks")
handix_require(HANDIX_MAN man man-db "the manual checks")
handix_require(HANDIX_UNZIP unzip unzip "the Windows zip checks")
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE host_arch
	OUTPUT_STRIP_TRAILING_WHITESPACE)
set(deb ${PROJECT_BINARY_DIR}/handix_${PROJECT_VERSION}_${host_arch}.deb)
set(package bash ${checks}/package.sh ${deb} ${host_arch} ${PROJECT_VERSION} ${HANDIX_MAN_DATE}
	${HANDIX_EPOCH})
handix_check(package package ${package} - ${sample} ${deb_members})
handix_twin(package package "^package: .*: Architecture is not ${host_arch}-of-another-machine$"
	bash ${checks}/package.sh ${deb} ${host_arch}-of-another-machine ${PROJECT_VERSION}
	${HANDIX_MAN_DATE} ${HANDIX_EPOCH} - ${sample} ${deb_members})
# The notices of what the link put into a program: a platform's checks
# are P:notices and dist:notices (their twins follow the platforms).
set(notices bash ${checks}/notices.sh)
# The package of the same sources, built with SOURCE_DATE_EPOCH a day
# after the changelog's time, has that file time.
math(EXPR later "${HANDIX_EPOCH} + 86400")
handix_check(package:source-date-epoch package bash ${checks}/epoch.sh ${PROJECT_SOURCE_DIR}
	${later} ${later} ${host_arch} ${PROJECT_VERSION} ${HANDIX_MAN_DATE} ${sample} ${deb_members})
handix_twin(package:source-date-epoch package "^package: .*: file times are not ${HANDIX_EPOCH} "
	bash ${checks}/epoch.sh ${PROJECT_SOURCE_DIR} ${later} ${HANDIX_EPOCH} ${host_arch}
	${PROJECT_VERSION} ${HANDIX_MAN_DATE} ${sample} ${deb_members})
handix_check(hardening:package "hardening;package" ${hardening} $<TARGET_FILE:handix> ${deb})
handix_twin(hardening:package "hardening;package" "^hardening: ${deb} holds another binary than "
	${hardening} $<TARGET_FILE:handix_failing_alloc> ${deb})
# The layout check of each x86 processor, fed an x86-64 binary whose
# read-only data lie in its code's segment.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
	handix_program(handix_joined_code)
	set_target_properties(handix_joined_code PROPERTIES EXCLUDE_FROM_ALL OFF)
	target_link_options(handix_joined_code PRIVATE -Wl,-z,noseparate-code)
	foreach(processor x86_64 i686)
		handix_twin(hardening:layout-${processor} hardening
			"^hardening: .*: read-only data is in the executable segment" OF hardening:package
			bash ${checks}/hardening.sh ${processor} ${CMAKE_STRIP} ${CMAKE_OBJDUMP}
			$<TARGET_FILE:handix_joined_code>)
	endforeach()
endif()
# Every file states its copyright and licence as REUSE reads them.
handix_require(HANDIX_REUSE reuse reuse "the licence check")
handix_check(reuse docs bash ${checks}/reuse.sh ${PROJECT_SOURCE_DIR})
handix_twin(reuse docs
	"^reuse: .*: with unlicensed.txt added, reuse lint fails: no copyright and licensing information: unlicensed.txt$"
	bash ${checks}/reuse.sh ${PROJECT_SOURCE_DIR} --unlicensed)
handix_check(manual docs sh ${checks}/manual.sh ${PROJECT_BINARY_DIR}/handix.1)
handix_twin(manual docs "^manual: ${faults}/unlinted.1: mandoc finds warnings$"
	sh ${checks}/manual.sh ${faults}/unlinted.1)
handix_check(manual:width docs bash ${checks}/manwidth.sh ${PROJECT_BINARY_DIR}/handix.1)
handix_twin(manual:width docs "^manwidth: man at width [0-9]+: the hand 10H JH QH KH AH is split across lines "
	bash ${checks}/manwidth.sh ${faults}/wide.1)
foreach(how install root-and-nobody)
	handix_check(install:${how} install bash ${checks}/install.sh ${how} ${PROJECT_SOURCE_DIR}
		${install_members} ${sample})
	set_tests_properties(install:${how} PROPERTIES SKIP_RETURN_CODE 77 RUN_SERIAL ON)
endforeach()
handix_twin(install install "^install: .*: uninstall left behind: .*/bin/handix"
	OF install:install bash ${checks}/install.sh left-behind ${PROJECT_SOURCE_DIR} ${install_members}
	${sample})

# Every platform of cmake/platforms.cmake: the README's table, and for
# those whose toolchain file names this Debian release (HANDIX_PLATFORMS),
# its build from nothing, the hardening of its family's binaries, its
# package or zip, its build's refusals, and the suites that start the
# program, run against its binaries here or under its emulator.
include(${PROJECT_SOURCE_DIR}/cmake/platforms.cmake)
handix_platforms()
set(table "| platform | machine | `file` says | compiler package | emulator | Debian |\n|---|---|---|---|---|---|\n")
set(platforms "")
foreach(p ${HANDIX_ALL_PLATFORMS})
	# The table is of an amd64 machine, as the README says.
	handix_host_compiler(compiler ${${p}_COMPILER} ${${p}_PROCESSOR} x86_64)
	set(emulator "`${${p}_EMULATOR}`")
	if(${p}_PROCESSOR STREQUAL "x86_64" AND ${p}_FAMILY STREQUAL "debian"
			OR "x86_64" IN_LIST ${p}_NATIVE_ON)
		set(emulator "none on amd64 (`${${p}_EMULATOR}` elsewhere)")
	endif()
	string(REPLACE " " ", " debian "${${p}_RELEASES}")
	string(REPLACE "|" "` or `" says "${${p}_MACHINE}")
	string(APPEND table "| `${p}` | ${${p}_DESCRIPTION} | `${says}` | `${compiler}` | "
		"${emulator} | ${debian} |\n")
	handix_for_this_release(here "${${p}_RELEASES}")
	if(here)
		list(APPEND platforms ${p})
	endif()
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/platforms.md "${table}")
string(REGEX REPLACE "\n[^\n]*\n$" "\n" short "${table}")
file(WRITE ${PROJECT_BINARY_DIR}/platforms-but-one.md "${short}")
handix_check(platforms docs sh ${checks}/platforms.sh README.md ${PROJECT_BINARY_DIR}/platforms.md)
handix_twin(platforms docs "^platforms: the README's table of platforms and the toolchain files differ"
	sh ${checks}/platforms.sh README.md ${PROJECT_BINARY_DIR}/platforms-but-one.md)
add_custom_target(platforms-table
	COMMAND sh ${checks}/platforms.sh --write README.md ${PROJECT_BINARY_DIR}/platforms.md
	WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM
	COMMENT "The README's table of platforms, from the toolchain files")

# A choice of platforms is the user's; the default is worked out anew at
# each configure, so a new toolchain file is checked from the next one.
set(HANDIX_PLATFORMS "" CACHE STRING
	"The platforms the checks build and run; empty, those whose toolchain file names this Debian release")
if(HANDIX_PLATFORMS)
	set(platforms ${HANDIX_PLATFORMS})
endif()
if(NOT platforms)
	message(STATUS "handix: the checks build and run no other platform")
endif()

# How the checks of the packed program run it (tests/checks/bounded.sh), on
# commands whose ends are known: a hang fails, and only wine's own
# failures are tried again.
handix_check(bounded suite bash ${checks}/bounded-cases.sh)

# Suite cases that a Windows exe skips ("-": none), for what Windows itself does
# otherwise (tests/harness.h, windows_program).
set(skippable_cli_test "^(Cli\\.(EachTextIsOneWriteCall|NoWriteFollowsAFailedOne)|Extremes\\.(LongestCardTexts|EveryByteValue)|ProgramUnderTest\\.IsTheStaticMuslBinary)$")
set(skippable_alloc_fault_test -)
set(wine_twins OFF)
# The release candidate (cmake/dist.cmake) in candidate/handix-VERSION,
# made from what the platforms' checks built and tested, no second build,
# and the checks of what it holds: of each Linux tarball in the loop, then
# of the whole. The dist workflow publishes it in dist/ once they pass.
set(dist ${PROJECT_BINARY_DIR}/candidate/handix-${PROJECT_VERSION})
set(linux "")
set(windows "")
set(dist_notices "")
foreach(p ${platforms})
	if(NOT p IN_LIST HANDIX_ALL_PLATFORMS)
		message(FATAL_ERROR "handix: HANDIX_PLATFORMS names ${p}, which no toolchain file is")
	endif()
	set(family ${${p}_FAMILY})
	# In the folder of its toolchain file's kind, arch/ or windows/.
	get_filename_component(kind ${${p}_TOOLCHAIN} DIRECTORY)
	get_filename_component(kind ${kind} NAME)
	set(tree ${PROJECT_BINARY_DIR}/${kind}/${p})
	set(triple ${${p}_TRIPLE})
	set(platform_faults ${build_faults} runtime,missing,warning --preset release
		--toolchain ${${p}_TOOLCHAIN})
	set(env "")
	if(family STREQUAL "debian")
		set(program ${tree}/handix)
		set(failing ${tree}/handix_failing_alloc)
		set(targets all handix_failing_alloc package)
		set(packed ${tree}/handix_${PROJECT_VERSION}_${p}.deb)
		handix_emulator(emulator ${${p}_EMULATOR} ${triple} ${${p}_PROCESSOR} ${${p}_NATIVE_ON})
		if(emulator STREQUAL "")
			set(emulator -)
		endif()
		handix_check(${p}:hardening "${p};hardening" bash ${checks}/hardening.sh
			${${p}_PROCESSOR} ${triple}-strip ${triple}-objdump ${program} ${packed})
		handix_check(${p}:package "${p};package" bash ${checks}/package.sh ${packed} ${p}
			${PROJECT_VERSION} ${HANDIX_MAN_DATE} ${HANDIX_EPOCH} "${emulator}" ${sample}
			${deb_members})
		set(tests ${p}:hardening ${p}:package ${p}:notices)
		# Its tarball in the release, run as this machine runs its binaries.
		list(APPEND linux ${p})
		list(APPEND dist_notices ${tree}/handix.map
			${dist}/handix-${PROJECT_VERSION}-linux-${p}.tar.gz)
		# Of the release, not of the platform alone: `ctest -L P` replays
		# the platform's build and checks without the release's.
		handix_check(${p}:dist dist bash ${checks}/dist-linux.sh
			${dist}/handix-${PROJECT_VERSION}-linux-${p}.tar.gz
			${dist}/handix_${PROJECT_VERSION}_${p}.deb ${HANDIX_EPOCH} ${emulator} ${sample}
			${tarball_members})
		set_tests_properties(${p}:dist PROPERTIES SKIP_RETURN_CODE 77)
	else()
		set(program ${tree}/handix.exe)
		set(failing ${tree}/handix_failing_alloc.exe)
		set(targets all handix_failing_alloc handix_extra_dll zip)
		set(packed ${tree}/handix-${PROJECT_VERSION}-${p}.zip)
		if(NOT HANDIX_CHECK_WINE)
			include(${PROJECT_SOURCE_DIR}/cmake/windows/wine.cmake)
			handix_require(HANDIX_CHECK_WINE wine "${HANDIX_WINE_PACKAGES}" "the Windows checks"
				"${HANDIX_WINE_PREPARE}")
			foreach(l ${HANDIX_WINE_LOADERS})
				handix_require(HANDIX_CHECK_WINE_LOADER_${l} ${HANDIX_WINE_LOADER_DIR}/${l}
					"${HANDIX_WINE_PACKAGES}" "the Windows checks" "${HANDIX_WINE_PREPARE}")
			endforeach()
		endif()
		set(emulator ${HANDIX_CHECK_WINE})
		# Each build has a wine prefix of its own. Wine's own lines on
		# standard error are off, the exe's arguments are read as UTF-8,
		# and wine has the runtime folder that a login session would give
		# it: without one Debian 13's wine says so on standard error.
		set(prefix ${tree}-wineprefix)
		set(runtime ${PROJECT_BINARY_DIR}/windows/runtime)
		set(env "WINEPREFIX=${prefix};WINEDEBUG=-all;LC_ALL=C.UTF-8;XDG_RUNTIME_DIR=${runtime}")
		# Made once, before any run: wine makes a missing prefix on its
		# first start, and runs that start at once race to make it.
		set(wineprefix sh ${checks}/wineprefix.sh ${runtime})
		handix_check(${p}:wineprefix ${p} ${wineprefix} ${prefix})
		set_tests_properties(${p}:wineprefix PROPERTIES FIXTURES_SETUP ${p}-wine
			ENVIRONMENT "${env}")
		handix_check(${p}:hardening "${p};hardening" bash ${checks}/pe-hardening.sh ${program}
			${triple}-objdump)
		handix_check(${p}:zip "${p};package" bash ${checks}/zip.sh ${packed} ${zip_members} ${program}
			${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md "${emulator}" ${sample})
		set_tests_properties(${p}:zip PROPERTIES FIXTURES_REQUIRED ${p}-wine)
		set(tests ${p}:hardening ${p}:zip ${p}:notices)
		list(APPEND windows ${p})
		if(NOT wine_twins)
			set(wine_twins ON)
			handix_twin(wineprefix windows "^wineprefix: wine cannot make the prefix /proc/"
				OF ${p}:wineprefix ${wineprefix} /proc/handix-wineprefix)
			set_tests_properties(wineprefix:twin PROPERTIES ENVIRONMENT WINEDEBUG=-all)
			handix_twin(pe-hardening "windows;hardening" "^pe-hardening: .*: .*objdump cannot read it$"
				OF ${p}:hardening bash ${checks}/pe-hardening.sh $<TARGET_FILE:handix> ${triple}-objdump)
			handix_twin(pe-hardening:imports "windows;hardening"
				"^pe-hardening: .*: it imports USER32.dll, not only the system's "
				OF ${p}:hardening bash ${checks}/pe-hardening.sh ${tree}/handix_extra_dll.exe ${triple}-objdump)
			handix_twin(zip "windows;package" "^zip: .*: its handix.exe is not " OF ${p}:zip
				bash ${checks}/zip.sh
				${packed} ${zip_members} ${failing} ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md
				"${emulator}" ${sample})
			set_tests_properties(pe-hardening:twin pe-hardening:imports:twin zip:twin PROPERTIES
				FIXTURES_REQUIRED ${p})
		endif()
	endif()
	handix_check(${p}:notices "${p};package" ${notices} ${tree}/handix.map ${packed})
	handix_check(${p}:build "${p};build" sh ${checks}/build.sh ${PROJECT_SOURCE_DIR} ${tree}
		${${p}_TOOLCHAIN} ${targets})
	set_tests_properties(${p}:build PROPERTIES FIXTURES_SETUP ${p})
	handix_check(${p}:build-faults "${p};build-faults" ${platform_faults})
	foreach(t cli_test alloc_fault_test)
		set(skippable -)
		if(family STREQUAL "windows")
			set(skippable "${skippable_${t}}")
		endif()
		handix_check(${p}:${t} ${p} bash ${checks}/suite.sh $<TARGET_FILE:${t}>
			"${${p}_MACHINE}" ${program} ${failing} "${emulator}" "${skippable}" ${sample})
		list(APPEND tests ${p}:${t})
	endforeach()
	set_tests_properties(${tests} PROPERTIES FIXTURES_REQUIRED ${p})
	if(env)
		set_tests_properties(${tests} PROPERTIES ENVIRONMENT "${env}")
		list(REMOVE_ITEM tests ${p}:hardening)
		set_tests_properties(${tests} PROPERTIES FIXTURES_REQUIRED "${p};${p}-wine")
	endif()
endforeach()

# Each platform has the checks of its family that tests/checks/platform-checks
# states, and no other.
file(STRINGS ${checks}/platform-checks lines REGEX "^[a-z]+ ")
get_property(registered DIRECTORY PROPERTY TESTS)
foreach(p ${platforms})
	set(want "")
	foreach(line ${lines})
		string(REPLACE " " ";" line "${line}")
		list(POP_FRONT line family)
		if(family STREQUAL ${p}_FAMILY)
			list(TRANSFORM line PREPEND "${p}:" OUTPUT_VARIABLE want)
		endif()
	endforeach()
	set(got "")
	foreach(t ${registered})
		if(t MATCHES "^${p}:[^:]+$" AND NOT t STREQUAL "${p}:dist")
			list(APPEND got ${t})
		endif()
	endforeach()
	list(SORT want)
	list(SORT got)
	if(NOT want OR NOT got STREQUAL want)
		message(FATAL_ERROR "handix: ${p} has the checks '${got}', not those that "
			"tests/checks/platform-checks states for the ${${p}_FAMILY} family: '${want}'")
	endif()
endforeach()

# The twins of the checks that each Linux platform has of its kind, on
# this machine's binaries, next to the first one's check: they go with
# their checks where the tree has some.
if(linux)
	list(GET linux 0 first)
	# The known-bad input of the notices checks: the program linked with
	# one library more, zlib's static one, of which it takes adler32,
	# which needs nothing of the C library; its link map, against this
	# tree's package, which lacks its notice and source.
	find_library(HANDIX_ZLIB_STATIC libz.a)
	if(NOT HANDIX_ZLIB_STATIC)
		handix_missing(libz.a zlib1g-dev "the twins of the notices checks")
	endif()
	handix_program(handix_extra_lib)
	target_link_options(handix_extra_lib PRIVATE -Wl,--undefined=adler32)
	target_link_libraries(handix_extra_lib PRIVATE ${HANDIX_ZLIB_STATIC})
	handix_twin(notices package "^notices: .*: zlib1g-dev:[a-z0-9]+ is linked in, and it carries no notice of it$"
		OF ${first}:notices ${notices} ${CMAKE_CURRENT_BINARY_DIR}/handix_extra_lib.map ${deb})
	handix_twin(notices:source package "^notices: .*: its Static-Built-Using is '.*', not '.*zlib .*'"
		OF ${first}:notices ${notices} ${CMAKE_CURRENT_BINARY_DIR}/handix_extra_lib.map ${deb})
	# The suites that start the program, against this machine's own
	# binaries run under an emulator, or with the program itself as its
	# failing copy.
	set(suite_twin bash ${checks}/suite.sh $<TARGET_FILE:alloc_fault_test> "${${host_arch}_MACHINE}"
		$<TARGET_FILE:handix>)
	handix_twin(suite suite "^suite: alloc_fault_test against .*: status 1$"
		OF ${first}:alloc_fault_test ${suite_twin} $<TARGET_FILE:handix> - - ${sample})
	handix_twin(suite:native suite "^suite: .*handix runs here without true, yet was to be run under it$"
		OF ${first}:alloc_fault_test ${suite_twin} $<TARGET_FILE:handix_failing_alloc> true - ${sample})
	# A suite with a case that skips, which no list of allowed skips ("-")
	# names.
	add_executable(skipping_test ${PROJECT_SOURCE_DIR}/tests/skipping_test.cpp)
	target_link_libraries(skipping_test PRIVATE GTest::gtest_main)
	target_compile_definitions(skipping_test PRIVATE HANDIX_PATH="$<TARGET_FILE:handix>"
		FAILING_ALLOC_PATH="$<TARGET_FILE:handix_failing_alloc>")
	handix_twin(suite:skip suite "^suite: skipping_test against .*: Skipping.Skips was skipped$"
		OF ${first}:cli_test bash ${checks}/suite.sh $<TARGET_FILE:skipping_test>
		"${${host_arch}_MACHINE}" $<TARGET_FILE:handix> $<TARGET_FILE:handix_failing_alloc> - - ${sample})
	handix_twin(machine suite "^machine: .*handix is not a ARM aarch64 binary$" OF ${first}:cli_test
		sh ${checks}/machine.sh $<TARGET_FILE:handix> "ARM aarch64")
endif()

string(REPLACE ";" "," linux_list "${linux}")
string(REPLACE ";" "," windows_list "${windows}")
set(HANDIX_SIGNING_KEY "" CACHE STRING
	"The OpenPGP key, as gpg --local-user names it, that signs the release's SHA256SUMS; none: unsigned")
set(HANDIX_MERGE "" CACHE PATH
	"The folder of another Debian release's platforms (.ci/release makes it) that the release takes the files of the platforms this release lacks from; none: this release's alone")
set(published ${PROJECT_BINARY_DIR}/dist)
add_custom_target(dist-candidate
	COMMAND ${CMAKE_COMMAND} -E rm -rf ${published}
	COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DTREE=${PROJECT_BINARY_DIR}
		-DSIGNING_KEY=${HANDIX_SIGNING_KEY} -DMERGE=${HANDIX_MERGE}
		-DOUT=${dist} -DVERSION=${PROJECT_VERSION} -DEPOCH=${HANDIX_EPOCH}
		"-DCOPYRIGHT=${HANDIX_COPYRIGHT}"
		-DDEB_PLATFORMS=${linux_list} -DZIP_PLATFORMS=${windows_list}
		-DTARBALL_MEMBERS=${tarball_members} -P ${PROJECT_SOURCE_DIR}/cmake/dist.cmake
	COMMENT "Making the release candidate ${dist}"
	VERBATIM)
# What the tree builds may no longer be its last release, so every build
# withdraws the release, and so does a new candidate; the dist workflow
# publishes it anew, and only after the checks of what it holds passed.
add_custom_target(dist-withdraw ALL COMMAND ${CMAKE_COMMAND} -E rm -rf ${published} VERBATIM)
add_custom_target(dist
	COMMAND ${CMAKE_COMMAND} -E chdir ${dist} sha256sum --strict --quiet -c SHA256SUMS
	COMMAND ${CMAKE_COMMAND} -E rm -rf ${published}
	COMMAND ${CMAKE_COMMAND} -E make_directory ${published}
	COMMAND ${CMAKE_COMMAND} -E copy_directory ${dist} ${published}/handix-${PROJECT_VERSION}
	COMMENT "Publishing the checked release in ${published}/handix-${PROJECT_VERSION}"
	VERBATIM)
set(merged -)
if(HANDIX_MERGE)
	set(merged ${HANDIX_MERGE}/handix-${PROJECT_VERSION})
endif()
set(dist_sh bash ${checks}/dist.sh ${dist} ${PROJECT_BINARY_DIR} ${PROJECT_VERSION}
	${PROJECT_SOURCE_DIR} ${merged})
handix_check(dist:sums dist ${dist_sh})
handix_check(dist:notices dist ${notices} ${dist_notices})
# The source tarball, as the tree, states each file's copyright and
# licence as REUSE reads them.
handix_check(dist:reuse dist bash ${checks}/reuse.sh ${dist}/handix-${PROJECT_VERSION}.tar.gz)
# The bill of materials, by the validator of the CycloneDX project's own
# library, which npm installs from the versions of pkg/sbom's lock file
# into the tree (dist:validator sets it up for the two).
handix_require(HANDIX_NODE node nodejs "the bill of materials' check")
handix_require(HANDIX_NPM npm npm "the bill of materials' check")
set(validator ${PROJECT_BINARY_DIR}/sbom-validator)
foreach(f package.json package-lock.json .npmrc)
	configure_file(${PROJECT_SOURCE_DIR}/pkg/sbom/${f} ${validator}/${f} COPYONLY)
endforeach()
handix_check(dist:validator dist sh -c [=[
	"$0" ci --omit=optional --no-audit --no-fund --prefix "$1" && exit
	echo "dist:validator: npm ci did not install the validator of pkg/sbom/package-lock.json, which needs the npm registry (npm's words above)"
	exit 1]=] ${HANDIX_NPM} ${validator})
set_tests_properties(dist:validator PROPERTIES FIXTURES_SETUP sbom-validator)
set(sbom sh ${checks}/sbom.sh)
handix_check(dist:sbom dist ${sbom} ${dist}/handix-${PROJECT_VERSION}.cdx.json)
# Its twins: the document without its program's name, which the schema
# requires, and without its dependencies, which the README promises.
handix_twin(dist:sbom dist "^sbom: .*: not valid CycloneDX 1.6: /metadata/component must have required property 'name'$"
	${sbom} --without metadata.component.name ${dist}/handix-${PROJECT_VERSION}.cdx.json)
handix_twin(dist:sbom:dependencies dist
	"^sbom: .* \\(copy without dependencies\\): lists no package linked into handix"
	OF dist:sbom ${sbom} --without dependencies ${dist}/handix-${PROJECT_VERSION}.cdx.json)
set_tests_properties(dist:sbom dist:sbom:twin dist:sbom:dependencies:twin PROPERTIES
	FIXTURES_REQUIRED sbom-validator ENVIRONMENT NODE_PATH=${validator}/node_modules)
# The signature, where a key signs the release: gpgv, with no key but the
# public one of HANDIX_SIGNING_KEY, passes it, and fails it on sums with
# a byte changed.
if(HANDIX_SIGNING_KEY)
	set(signature bash ${checks}/signature.sh ${dist} ${HANDIX_SIGNING_KEY})
	handix_check(dist:signature dist ${signature})
	handix_twin(dist:signature dist "^signature: .*: gpgv fails on SHA256SUMS.asc" ${signature}
		--changed-byte)
endif()
handix_twin(dist:sums dist "^dist: .*: sha256sum -c SHA256SUMS fails" ${dist_sh} --changed-byte)
handix_twin(dist:members dist
	"^dist: .*: handix-${PROJECT_VERSION}.tar.gz is not what git tracks: it lacks LICENSE$"
	OF dist:sums ${dist_sh} --lacking LICENSE)
list(LENGTH linux n)
if(n GREATER 1)
	list(GET linux 0 one)
	list(GET linux 1 another)
	handix_twin(dist-linux dist "^dist-linux: .*: its bin/handix is not the packaged one of "
		OF ${one}:dist bash
		${checks}/dist-linux.sh ${dist}/handix-${PROJECT_VERSION}-linux-${one}.tar.gz
		${dist}/handix_${PROJECT_VERSION}_${another}.deb ${HANDIX_EPOCH} - ${sample} ${tarball_members})
endif()
