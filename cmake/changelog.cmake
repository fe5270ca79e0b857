# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# handix_changelog(CHANGELOG VERSION EPOCH MANDATE): of the newest entry of
# a Debian changelog, the version (its first line, "handix (1.0.0) ..."),
# the time of its trailer line (" -- NAME  Fri, 18 Dec 2026 12:00:00 +0000")
# in seconds since 1970, and that day as a manual page dates itself
# ("December 18, 2026").
function(handix_changelog changelog version epoch mandate)
	file(STRINGS "${changelog}" head LIMIT_COUNT 1)
	if(NOT head MATCHES "^handix \\(([0-9][0-9.]*)\\) ")
		message(FATAL_ERROR "handix: the first line of ${changelog} names no version")
	endif()
	set(${version} ${CMAKE_MATCH_1} PARENT_SCOPE)
	file(STRINGS "${changelog}" trailer REGEX "^ -- " LIMIT_COUNT 1)
	string(REGEX REPLACE "^ -- .*  " "" date "${trailer}")
	execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -d "${date}" +%s
		OUTPUT_VARIABLE seconds OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
	if(failed OR trailer STREQUAL "")
		message(FATAL_ERROR "handix: the newest entry of ${changelog} has no date")
	endif()
	execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -d "@${seconds}" "+%B %-d, %Y"
		OUTPUT_VARIABLE day OUTPUT_STRIP_TRAILING_WHITESPACE)
	set(${epoch} ${seconds} PARENT_SCOPE)
	set(${mandate} ${day} PARENT_SCOPE)
endfunction()
