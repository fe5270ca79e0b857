# The sample runs that the checks make of a program they did not build
# in-process: a hand it names and a hand it rejects, each with its line
# as the suites' verdicts (tests/verdicts.h) word it, so that a verdict's
# text is written in the source, the suites and the documents alone.
# In a project, HANDIX_SAMPLE_HAND, HANDIX_SAMPLE_LINE, HANDIX_REJECTED_HAND
# and HANDIX_REJECTED_LINE; for the scripts of .ci/,
#   cmake -P cmake/sample.cmake
# prints them, one a line, in that order.
function(handix_verdict var namespace name)
	file(STRINGS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tests/verdicts.h lines
		REGEX "^inline const std::string ${name} = ")
	set(text "")
	foreach(line ${lines})
		string(REGEX REPLACE "^inline const std::string ${name} = \"(.*)\";$" "\\1" text
			"${line}")
	endforeach()
	string(REGEX REPLACE "\\\\n$" "" text "${text}")
	if(text STREQUAL "" OR text MATCHES "[\\\\\"]")
		message(FATAL_ERROR "handix: tests/verdicts.h holds no plain ${namespace}::${name}")
	endif()
	set(${var} "${text}" PARENT_SCOPE)
endfunction()

set(HANDIX_SAMPLE_HAND "10H JH QH KH AH")
handix_verdict(HANDIX_SAMPLE_LINE verdict royal_flush)
set(HANDIX_REJECTED_HAND "AS KD 2C 9H AS")
handix_verdict(duplicate diagnostic duplicate)
set(HANDIX_REJECTED_LINE "${duplicate}AS")

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
	foreach(v HANDIX_SAMPLE_HAND HANDIX_SAMPLE_LINE HANDIX_REJECTED_HAND HANDIX_REJECTED_LINE)
		execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${${v}}")
	endforeach()
endif()
