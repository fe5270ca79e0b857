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

# handix_check(NAME LABELS COMMAND...): a test of the labels LABELS (a list).
# Its output is kept in check-output/NAME.log too, where its twin reads it;
# HANDIX_RUN_BOUNDED names the tool that runs a program as the suites do
# (tests/checks/bounded.sh).
function(handix_check name labels)
	add_test(NAME ${name} COMMAND sh ${PROJECT_SOURCE_DIR}/tests/checks/kept.sh
		${PROJECT_BINARY_DIR}/check-output/${name}.log ${ARGN}
		WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
	set_tests_properties(${name} PROPERTIES LABELS "${labels}"
		ENVIRONMENT_MODIFICATION "HANDIX_RUN_BOUNDED=set:$<TARGET_FILE:run_bounded>")
endfunction()

# handix_twin(NAME LABELS MESSAGE [OF CHECK] COMMAND...): the test
# NAME:twin, which passes only where COMMAND fails and says MESSAGE (an
# extended regex), and where the output of a passed run of the check
# CHECK (NAME where none is given) never says it. The check runs first,
# as the twin's fixture; configure stops where this tree registers no
# such check.
function(handix_twin name labels message)
	set(check ${name})
	set(command ${ARGN})
	list(GET command 0 first)
	if(first STREQUAL "OF")
		list(POP_FRONT command first check)
	endif()
	handix_check(${name}:twin "${labels};twin" bash ${PROJECT_SOURCE_DIR}/tests/checks/twin.sh
		--success ${PROJECT_BINARY_DIR}/check-output/${check}.log "${message}" ${command})
	set_property(DIRECTORY APPEND PROPERTY HANDIX_TWINS "${name}:twin=${check}")
	get_property(deferred DIRECTORY PROPERTY HANDIX_TWINS_DEFERRED)
	if(NOT deferred)
		set_property(DIRECTORY PROPERTY HANDIX_TWINS_DEFERRED ON)
		cmake_language(DEFER CALL handix_twins_follow_checks)
	endif()
endfunction()

# At the end of the folder, once every check is registered: each twin
# requires its check, or says at configure that the tree has none.
function(handix_twins_follow_checks)
	get_property(twins DIRECTORY PROPERTY HANDIX_TWINS)
	foreach(pair ${twins})
		string(REPLACE "=" ";" pair "${pair}")
		list(GET pair 0 twin)
		list(GET pair 1 check)
		if(NOT TEST ${check})
			message(FATAL_ERROR "handix: the twin ${twin} names the check ${check}, which this tree does not register")
		endif()
		set_property(TEST ${check} APPEND PROPERTY FIXTURES_SETUP "check:${check}")
		set_property(TEST ${twin} APPEND PROPERTY FIXTURES_REQUIRED "check:${check}")
	endforeach()
endfunction()
