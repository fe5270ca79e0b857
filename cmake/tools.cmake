# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# handix_require(VAR NAME PACKAGE WHY [PREPARE]): finds the program NAME
# (or a full path) into VAR, or says in one line that it is missing and
# the commands that install it: PREPARE, where given, and apt-get install
# PACKAGE. A configure that misses any stops at its end, once it has named
# every one, with one line that installs them all.
function(handix_require var name package why)
	find_program(${var} ${name})
	if(NOT ${var})
		handix_missing(${name} ${package} "${why}" ${ARGN})
	endif()
endfunction()

# handix_missing(NAME PACKAGE WHY [PREPARE]): NAME, of PACKAGE, is not
# there, as handix_require says it.
function(handix_missing name package why)
	set(install "apt-get install ${package}")
	if(ARGN)
		set(install "${ARGN} && ${install}")
		set_property(GLOBAL APPEND PROPERTY HANDIX_MISSING_PREPARE "${ARGN}")
	endif()
	message(NOTICE "handix: ${name} not found (${why}): ${install}")
	get_property(missing GLOBAL PROPERTY HANDIX_MISSING)
	if(NOT missing)
		cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL handix_stop_if_missing)
	endif()
	set_property(GLOBAL APPEND PROPERTY HANDIX_MISSING ${package})
endfunction()

function(handix_stop_if_missing)
	get_property(missing GLOBAL PROPERTY HANDIX_MISSING)
	if(NOT missing)
		return()
	endif()
	list(LENGTH missing n)
	string(REPLACE " " ";" missing "${missing}")
	list(REMOVE_DUPLICATES missing)
	string(REPLACE ";" " " missing "${missing}")
	get_property(prepare GLOBAL PROPERTY HANDIX_MISSING_PREPARE)
	list(REMOVE_DUPLICATES prepare)
	list(APPEND prepare "apt-get install ${missing}")
	string(REPLACE ";" " && " install "${prepare}")
	if(n GREATER 1)
		message(NOTICE "handix: all of them: ${install}")
	endif()
	message(FATAL_ERROR "handix: a tool is missing")
endfunction()

# Before project(): a preset that names a compiler that is not installed
# stops with one line naming its package; project() would stop too, but
# without the package, after several lines about CC. A toolchain file
# (cmake/arch/, cmake/windows/) names the compilers over the preset's and
# checks its own, so a cross build needs no compiler for the host.
function(handix_require_compilers)
	if(CMAKE_TOOLCHAIN_FILE)
		return()
	endif()
	foreach(lang C CXX)
		set(cc "${CMAKE_${lang}_COMPILER}")
		if(cc STREQUAL "" OR IS_ABSOLUTE "${cc}")
			continue()
		endif()
		if(cc MATCHES "^clang")
			set(package clang)
		elseif(cc STREQUAL "gcc")
			set(package gcc)
		else()
			set(package "${cc}")
		endif()
		handix_require(HANDIX_FOUND_${lang}_COMPILER "${cc}" "${package}"
			"the ${lang} compiler this build names")
	endforeach()
	# project() cannot go on without them.
	handix_stop_if_missing()
endfunction()

# handix_check(NAME LABELS COMMAND...): the test NAME of the labels LABELS
# (a list), run in the source folder. CTest ends it, and fails it, where
# it has not ended in HANDIX_CHECK_TIMEOUT seconds, unless its caller sets
# a TIMEOUT of its own.
set(HANDIX_CHECK_TIMEOUT 300)
# In a coverage tree every test requires the fixture covered, whose
# cleanup reads the report once they all have run.
function(handix_check name labels)
	add_test(NAME ${name} COMMAND ${ARGN} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
	set_tests_properties(${name} PROPERTIES LABELS "${labels}" TIMEOUT ${HANDIX_CHECK_TIMEOUT})
	if(HANDIX_COVERAGE)
		set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED covered)
	endif()
endfunction()

# handix_twin(NAME LABELS MESSAGE [OF CHECK] COMMAND...): the test NAME:twin,
# the negative twin of the check CHECK (NAME where none is given, which
# this folder registers before it): COMMAND, the check fed a known-bad
# input, passes only where a line of its output says MESSAGE (a regular
# expression of one line, whose ^ and $ are the line's ends; "." never
# matches a line feed there), and CHECK
# fails wherever a line of its output says it, so that the message tells
# what only the fault makes the check say.
function(handix_twin name labels message)
	set(check ${name})
	set(command ${ARGN})
	list(GET command 0 first)
	if(first STREQUAL "OF")
		list(POP_FRONT command first check)
	endif()
	if(NOT TEST ${check})
		message(FATAL_ERROR "handix: the twin ${name}:twin names the check ${check}, which this folder does not register before it")
	endif()
	# CTest's ^ and $ are the ends of the whole output, and its "." matches
	# a line feed too: a line's ends are the output's or a line feed.
	string(REPLACE "." "[^\n]" line "${message}")
	string(REPLACE "\\[^\n]" "\\." line "${line}")
	string(REGEX REPLACE "^\\^" "(^|\n)" line "${line}")
	string(REGEX REPLACE "\\$$" "(\n|$)" line "${line}")
	handix_check(${name}:twin "${labels};twin" ${command})
	set_tests_properties(${name}:twin PROPERTIES PASS_REGULAR_EXPRESSION "${line}")
	set_property(TEST ${check} APPEND PROPERTY FAIL_REGULAR_EXPRESSION "${line}")
endfunction()
