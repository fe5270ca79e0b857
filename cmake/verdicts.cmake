# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# The lines the program writes, from tests/verdicts.tsv, their one home.
# handix_verdicts() sets, in the caller's scope:
#   HANDIX_VERDICTS         the categories' names, strongest first
#   HANDIX_DIAGNOSTICS      the diagnostics' names
#   HANDIX_LINE_<NAME>      the text of each (of a diagnostic about a card,
#                           the words before the card text)
#   HANDIX_HAND_<NAME>      a hand that gets it, where the file gives one
#   HANDIX_DETAIL_<NAME>    the card text such a diagnostic names
# and, in a project, makes verdicts.h of them in VERDICTS_H's folder,
# for the suites and the fuzzer. A change of the file configures the tree
# again.
set(HANDIX_VERDICTS_TSV ${CMAKE_CURRENT_LIST_DIR}/../tests/verdicts.tsv)

function(handix_verdicts)
	file(STRINGS ${HANDIX_VERDICTS_TSV} lines REGEX "^[a-z]+\t")
	if(NOT CMAKE_SCRIPT_MODE_FILE)
		set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
			${HANDIX_VERDICTS_TSV})
	endif()
	set(verdicts "")
	set(diagnostics "")
	foreach(line ${lines})
		# No text may hold what would need quoting in C++ or CMake.
		if(NOT line MATCHES "^(verdict|diagnostic)\t([a-z_]+)\t([^\t\"\\;]+)(\t([^\t\"\\;]*)(\t([^\t\"\\;]*))?)?$")
			message(FATAL_ERROR "handix: tests/verdicts.tsv: not a line of the file's kinds: ${line}")
		endif()
		set(name ${CMAKE_MATCH_2})
		list(APPEND ${CMAKE_MATCH_1}s ${name})
		set(HANDIX_LINE_${name} "${CMAKE_MATCH_3}" PARENT_SCOPE)
		set(HANDIX_HAND_${name} "${CMAKE_MATCH_5}" PARENT_SCOPE)
		set(HANDIX_DETAIL_${name} "${CMAKE_MATCH_7}" PARENT_SCOPE)
		set(line_${name} "${CMAKE_MATCH_3}")
		set(detail_${name} "${CMAKE_MATCH_7}")
	endforeach()
	set(HANDIX_VERDICTS ${verdicts} PARENT_SCOPE)
	set(HANDIX_DIAGNOSTICS ${diagnostics} PARENT_SCOPE)
	if(NOT VERDICTS_H)
		return()
	endif()

	set(h "// Made by cmake/verdicts.cmake from tests/verdicts.tsv: the lines the\n")
	string(APPEND h "// program writes, as the suites and the fuzzer expect them. A diagnostic\n")
	string(APPEND h "// about a card is its prefix here, which the card text as written (a line\n")
	string(APPEND h "// feed in it as \\n) and a line feed follow.\n")
	string(APPEND h "#ifndef HANDIX_TESTS_VERDICTS_H\n#define HANDIX_TESTS_VERDICTS_H\n\n")
	string(APPEND h "#include <string>\n#include <vector>\n\nnamespace verdict {\n\n")
	foreach(name ${verdicts})
		string(APPEND h "inline const std::string ${name} = \"${line_${name}}\\n\";\n")
	endforeach()
	list(JOIN verdicts ", " all)
	string(APPEND h "\ninline const std::vector<std::string> categories = {${all}};\n\n")
	string(APPEND h "} // namespace verdict\n\nnamespace diagnostic {\n\n")
	foreach(name ${diagnostics})
		if(detail_${name} STREQUAL "")
			string(APPEND h "inline const std::string ${name} = \"${line_${name}}\\n\";\n")
		else()
			string(APPEND h "inline const std::string ${name} = \"${line_${name}} \";\n")
		endif()
	endforeach()
	string(APPEND h "\n} // namespace diagnostic\n\n#endif\n")
	file(CONFIGURE OUTPUT ${VERDICTS_H} CONTENT "${h}" @ONLY)
endfunction()
