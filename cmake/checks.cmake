# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# The checks of a host's test tree, as CTest tests beside the suites: each
# proves an outcome on what the tree built, takes the tree's facts (its
# paths, version, dates and sample runs) from CMake as arguments, runs the
# tools that configure requires from the PATH, and fails with a line that
# names what broke. What a package, an install, a tarball or a zip must
# hold comes from cmake/members.cmake. Where a check could pass for the
# wrong reason, its negative twin, NAME:twin (handix_twin,
# cmake/tools.cmake), feeds it a known-bad input that reaches the
# comparison it is there for. The checks that a platform's tree shares
# with this one (cmake/platform.cmake) have their twins here. `ctest -L
# LABEL` runs a group.

set(checks ${PROJECT_SOURCE_DIR}/tests/checks)
set(faults ${PROJECT_SOURCE_DIR}/tests/faults)
include(${PROJECT_SOURCE_DIR}/cmake/sample.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/members.cmake)
string(REPLACE ";" "," install_members "${HANDIX_INSTALL_MEMBERS}")
string(REPLACE ";" "," deb_members "${HANDIX_DEB_MEMBERS}")
set(sample "${HANDIX_SAMPLE_HAND}" "${HANDIX_SAMPLE_LINE}" "${HANDIX_REJECTED_HAND}"
	"${HANDIX_REJECTED_LINE}")

# The checks of what a preset promises of its tree, label preset, are
# registered where the preset promises it: the compiler it names, warnings
# as errors, the sanitizers it builds with, and the hardening of the
# static musl binary that ships (the release's flags, in the trees that
# require musl). Any other tree, such as a packager's with flags of its
# own, promises none of them.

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

# The sanitizers the preset names instrument the program's own code: each
# object of its routines and of main calls their runtime. The twin's
# known-bad input: one routine compiled without them.
if(HANDIX_SANITIZERS)
	set(sanitizers bash ${checks}/sanitizers.sh ${CMAKE_NM} ${HANDIX_SANITIZERS})
	handix_check(sanitizers "build;preset" ${sanitizers} $<TARGET_OBJECTS:handix_lib>)
	add_library(handix_unsanitized OBJECT ${PROJECT_SOURCE_DIR}/text/pk_strlen.cpp)
	target_compile_options(handix_unsanitized PRIVATE -fno-sanitize=all)
	handix_twin(sanitizers "build;preset" "^sanitizers: .*pk_strlen.cpp.o calls no address "
		${sanitizers} $<TARGET_OBJECTS:handix_unsanitized>)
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
# whose runtime names each source as it was given. The twins' known-bad
# files, installed beside them, hold the build folder's path where only
# decompressing finds it: a compressed text, and (in the ci tree, whose
# C compiler is gcc) an ELF whose compressed debug sections hold it.
if(NOT HANDIX_COVERAGE AND NOT sanitized)
	set(installed_paths bash ${checks}/installed-paths.sh ${CMAKE_OBJCOPY} ${PROJECT_BINARY_DIR}
		${PROJECT_SOURCE_DIR})
	handix_check(installed-paths install ${installed_paths})
	file(WRITE ${PROJECT_BINARY_DIR}/holds-the-build-path "${PROJECT_BINARY_DIR}\n")
	file(ARCHIVE_CREATE OUTPUT ${PROJECT_BINARY_DIR}/holds-the-build-path.gz
		PATHS ${PROJECT_BINARY_DIR}/holds-the-build-path FORMAT raw COMPRESSION GZip)
	handix_twin(installed-paths install "^installed-paths: holds-the-build-path.gz holds the path "
		${installed_paths} ${PROJECT_BINARY_DIR}/holds-the-build-path.gz)
	if(HANDIX_CHECKS)
		# DWARF 4 with its strings in .debug_info, which the link
		# compresses, with the build folder as the compiler's folder.
		set(elf ${PROJECT_BINARY_DIR}/compressed-debug/holds-the-build-path)
		file(WRITE ${PROJECT_BINARY_DIR}/compressed-debug/main.c "int main(void) { return 0; }\n")
		add_custom_command(OUTPUT ${elf}
			COMMAND ${CMAKE_C_COMPILER} -g -gdwarf-4 -fno-merge-debug-strings
				-Wl,--compress-debug-sections=zlib main.c -o ${elf}
			WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/compressed-debug
			COMMENT "An ELF whose compressed debug sections hold the build folder's path"
			VERBATIM)
		add_custom_target(handix_compressed_debug ALL DEPENDS ${elf})
		handix_twin(installed-paths:compressed-debug install
			"^installed-paths: holds-the-build-path holds the path " OF installed-paths
			${installed_paths} ${elf})
	endif()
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

# The ci tree: the checks of the package, the tarball and the install of
# the program it ships, and of the documents.
handix_require(HANDIX_LINTIAN lintian lintian "the package checks")
handix_require(HANDIX_FILE file file "the machine checks")
handix_require(HANDIX_MANDOC mandoc mandoc "the manual checks")
handix_require(HANDIX_MAN man man-db "the manual checks")
set(deb ${PROJECT_BINARY_DIR}/handix_${PROJECT_VERSION}_${HANDIX_ARCH}.deb)
set(package bash ${checks}/package.sh ${deb} ${HANDIX_ARCH} ${PROJECT_VERSION} ${HANDIX_MAN_DATE}
	${HANDIX_EPOCH})
handix_check(package package ${package} - ${sample} ${deb_members})
handix_twin(package package "^package: .*: Architecture is not ${HANDIX_ARCH}-of-another-machine$"
	bash ${checks}/package.sh ${deb} ${HANDIX_ARCH}-of-another-machine ${PROJECT_VERSION}
	${HANDIX_MAN_DATE} ${HANDIX_EPOCH} - ${sample} ${deb_members})
# The package of the same sources, built with SOURCE_DATE_EPOCH a day
# after the changelog's time, has that file time.
math(EXPR later "${HANDIX_EPOCH} + 86400")
handix_check(package:source-date-epoch package bash ${checks}/epoch.sh ${PROJECT_SOURCE_DIR}
	${later} ${later} ${HANDIX_ARCH} ${PROJECT_VERSION} ${HANDIX_MAN_DATE} ${sample} ${deb_members})
handix_twin(package:source-date-epoch package "^package: .*: file times are not ${HANDIX_EPOCH} "
	bash ${checks}/epoch.sh ${PROJECT_SOURCE_DIR} ${later} ${HANDIX_EPOCH} ${HANDIX_ARCH}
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

# The tarball, unpacked the README's way into a prefix whose folders are
# private. Its twin's known-bad input: the same files with an entry for
# each folder, as CPack's archives hold them, which give those folders
# their own modes.
set(tarball bash ${checks}/tarball.sh ${HANDIX_TARBALL} ${deb} ${HANDIX_EPOCH} -)
handix_check(tarball package ${tarball} ${sample} ${install_members})
set(folders ${PROJECT_BINARY_DIR}/with-folders.tar.gz)
add_custom_command(OUTPUT ${folders}
	COMMAND tar -C ${PROJECT_BINARY_DIR}/tarball --format=gnu --owner=0 --group=0 --numeric-owner
		-czf ${folders} bin share
	VERBATIM)
add_custom_target(handix_with_folders ALL DEPENDS ${folders})
add_dependencies(handix_with_folders tarball)
handix_twin(tarball package "^tarball: .*: unpacked into a prefix, it changed the folder bin: "
	bash ${checks}/tarball.sh ${folders} ${deb} ${HANDIX_EPOCH} - ${sample} ${install_members})

# The notices of what the link put into a program: the package and the
# tarball of this tree, against its link map: each linked package's
# notice, licence and files, and the package's Static-Built-Using. The
# twins' known-bad input: the program linked with one library more,
# zlib's static one, of which it takes adler32, which needs nothing of the
# C library; its link map, against this tree's package, which lacks its
# notice, source and licence.
set(notices bash ${checks}/notices.sh)
handix_check(notices package ${notices} ${PROJECT_BINARY_DIR}/handix.map ${deb}
	${PROJECT_BINARY_DIR}/handix.map ${HANDIX_TARBALL})
find_library(HANDIX_ZLIB_STATIC libz.a)
if(NOT HANDIX_ZLIB_STATIC)
	handix_missing(libz.a zlib1g-dev "the twins of the notices checks")
endif()
handix_program(handix_extra_lib)
target_link_options(handix_extra_lib PRIVATE -Wl,--undefined=adler32)
target_link_libraries(handix_extra_lib PRIVATE ${HANDIX_ZLIB_STATIC})
handix_twin(notices package "^notices: .*: zlib1g-dev:[a-z0-9]+ is linked in, and it carries no notice of it$"
	${notices} ${CMAKE_CURRENT_BINARY_DIR}/handix_extra_lib.map ${deb})
handix_twin(notices:source package "^notices: .*: its Static-Built-Using is '.*', not '.*zlib .*'"
	OF notices ${notices} ${CMAKE_CURRENT_BINARY_DIR}/handix_extra_lib.map ${deb})
handix_twin(notices:licence package "^notices: .*: its copyright file does not give usr/bin/handix the licence Zlib$"
	OF notices ${notices} ${CMAKE_CURRENT_BINARY_DIR}/handix_extra_lib.map ${deb})
# The files that the link took from archives, musl's libc.a among them,
# are in the notice's Linked in list: the check on a copy whose list has
# lost them.
handix_twin(notices:archives package
	"^notices: .*: /usr/lib/[^ ]*-linux-musl/libc.a, of musl-dev:[a-z0-9]+, is linked in, and its notice's Linked in list lacks it$"
	OF notices ${notices} --without-archive-lines ${PROJECT_BINARY_DIR}/handix.map ${deb})

# Every file states its copyright and licence as REUSE reads them. The
# twin's known-bad input: a folder of one file that states neither.
handix_require(HANDIX_REUSE reuse reuse "the licence check")
handix_check(reuse docs ${HANDIX_REUSE} --root ${PROJECT_SOURCE_DIR} lint)
file(WRITE ${PROJECT_BINARY_DIR}/unlicensed/unlicensed.txt "States neither copyright nor licence.\n")
handix_twin(reuse docs "^\\* .*unlicensed/unlicensed.txt$" OF reuse ${HANDIX_REUSE}
	--root ${PROJECT_BINARY_DIR}/unlicensed lint)

handix_check(manual docs sh ${checks}/manual.sh ${PROJECT_BINARY_DIR}/handix.1)
handix_twin(manual docs "^manual: ${faults}/unlinted.1: mandoc finds warnings$"
	sh ${checks}/manual.sh ${faults}/unlinted.1)
handix_check(manual:width docs bash ${checks}/manwidth.sh ${PROJECT_BINARY_DIR}/handix.1)
handix_twin(manual:width docs "^manwidth: man at width [0-9]+: the hand 10H JH QH KH AH is split across lines "
	bash ${checks}/manwidth.sh ${faults}/wide.1)

# Install and uninstall of a release build folder named with [, *, ? and
# a space; as root, root's install and nobody's too. The twins: the
# install's records lost before the uninstall, and a list of what it
# installs that lacks a file it does install.
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(modes install)
if(uid STREQUAL "0")
	list(APPEND modes root-and-nobody)
endif()
foreach(how ${modes})
	handix_check(install:${how} install bash ${checks}/install.sh ${how} ${PROJECT_SOURCE_DIR}
		${install_members} ${sample})
	set_tests_properties(install:${how} PROPERTIES RUN_SERIAL ON)
endforeach()
handix_twin(install install "^install: .*: uninstall left behind: .*/bin/handix"
	OF install:install bash ${checks}/install.sh left-behind ${PROJECT_SOURCE_DIR} ${install_members}
	${sample})
set(lacking ${HANDIX_INSTALL_MEMBERS})
list(REMOVE_ITEM lacking share/doc/handix/NOTICES)
string(REPLACE ";" "," lacking "${lacking}")
handix_twin(install:members install "^install: .*: installed in a prefix: .*NOTICES.*, not "
	OF install:install bash ${checks}/install.sh install ${PROJECT_SOURCE_DIR} ${lacking} ${sample})
set_tests_properties(install:twin install:members:twin PROPERTIES RUN_SERIAL ON)

# Every platform, a toolchain file of cmake/arch/ or cmake/windows/, has
# its row in HACKING.md's table of the other machines, and no row names
# another; each platform's own tree checks what its row says
# (cmake/platform.cmake).
file(GLOB toolchains CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/arch/*.cmake
	${PROJECT_SOURCE_DIR}/cmake/windows/win[0-9]*.cmake)
list(REMOVE_ITEM toolchains ${PROJECT_SOURCE_DIR}/cmake/arch/cross.cmake)
set(names "")
foreach(t ${toolchains})
	get_filename_component(n ${t} NAME_WE)
	list(APPEND names ${n})
endforeach()
handix_check(platforms docs sh ${checks}/platforms.sh HACKING.md ${names})
handix_twin(platforms docs "^platforms: HACKING.md's table of the other machines has no row of z80$"
	sh ${checks}/platforms.sh HACKING.md ${names} z80)

include(${PROJECT_SOURCE_DIR}/cmake/release.cmake)
