# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# cmake -DMAN=man -DLICENSE=FILE -DNOTICES=FILE -DPAGE=FILE -DNAME=win64
#   -DVERSION=V -DOUT=DIR -P texts.cmake
# The texts of a Windows zip, in DIR, each with CR LF line ends:
#   LICENSE.txt, NOTICES.txt   LICENSE and NOTICES
#   MANUAL.txt                 the manual page PAGE as plain text
#   README.txt                 what a Windows user reads first: the page's
#                              NAME, its Windows part and its EXIT STATUS,
#                              and where the rest is; the page is their
#                              one home
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

# Plain ASCII text, 80 columns, whatever the caller's locale and man
# settings are; man removes the overstrikes when it writes to a file.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C MANWIDTH=80
		--unset=MANOPT --unset=MANROFFOPT --unset=MAN_KEEP_FORMATTING --unset=MANPAGER
		--unset=PAGER ${MAN} -l ${PAGE}
	OUTPUT_FILE ${OUT}/page RESULT_VARIABLE ran)
file(SIZE ${OUT}/page size)
if(NOT ran STREQUAL "0" OR size EQUAL 0)
	message(FATAL_ERROR "handix: man renders nothing of ${PAGE} (${ran})")
endif()
# A section's heading stands at the margin in capitals, a subsection's
# three columns in.
execute_process(COMMAND awk [=[
	/^[A-Z][A-Z ]*$/ { keep = ($0 == "NAME" || $0 == "EXIT STATUS") }
	/^   [A-Z][a-z]+$/ { keep = ($0 == "   Windows"); if (keep) { print "ON WINDOWS"; next } }
	keep]=] ${OUT}/page
	OUTPUT_VARIABLE parts RESULT_VARIABLE ran)
if(NOT ran STREQUAL "0" OR NOT parts MATCHES "^NAME\n.*\nON WINDOWS\n.*\nEXIT STATUS\n")
	message(FATAL_ERROR "handix: ${PAGE} has no NAME, Windows and EXIT STATUS parts")
endif()
file(WRITE ${OUT}/readme "handix ${VERSION} for Windows (${NAME})\n\n${parts}
MANUAL.txt, beside this file, is the whole manual: every rule, diagnostic
and example. LICENSE.txt is handix's licence, and NOTICES.txt the notices
of the code of other projects that the program holds.
")

foreach(pair "${LICENSE}=LICENSE.txt" "${NOTICES}=NOTICES.txt" "${OUT}/readme=README.txt"
		"${OUT}/page=MANUAL.txt")
	string(REGEX REPLACE "=([^=]*)$" "" from "${pair}")
	string(REGEX REPLACE "^.*=" "" to "${pair}")
	file(READ ${from} text)
	string(REPLACE "\n" "\r\n" text "${text}")
	file(WRITE ${OUT}/${to} "${text}")
	file(CHMOD ${OUT}/${to} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
file(REMOVE ${OUT}/page ${OUT}/readme)
