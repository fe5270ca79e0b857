# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# cmake -DMAP=FILE -DPROGRAM=NAME -DTOOLS=WHAT=PATH,... -DCOPYRIGHT=FILE
#   -DLICENCES=FILE -DOVERRIDES=FILE -DOUT=DIR -P cmake/notices.cmake
# What went into a binary, read from its link map FILE (ld -Map): every
# object file the link loaded and every archive that gave it a member,
# outside the build tree, is code of a Debian package in the binary. Each
# such package (a file the link wrote for itself and removed is none) is
# under a licence, an SPDX expression: that of the Files: * paragraph of
# its copyright file where that file is in Debian's machine-readable
# form, else the one that LICENCES (pkg/licences) gives its source
# package, whose words its copyright file must hold; LICENCES says what
# each licence asks. For each such package, and for the package of each
# tool of TOOLS (the compilers, the linker, cmake), DIR/provenance gets
# one line of tab-separated fields:
#   static PACKAGE VERSION SOURCE SOURCE-VERSION LICENCE COPYRIGHT-FILE FILE,...
#   tool   PACKAGE VERSION SOURCE SOURCE-VERSION WHAT PATH
# DIR/NOTICES is the notice that travels with the binary NAME: a line of
# each static package's name, version, source, licence and what that
# asks, then each one's files in NAME and its copyright file, as this
# machine's package holds it. DIR/copyright is COPYRIGHT, the package's
# copyright file in Debian's machine-readable form, where its
# @HANDIX_LINKED@ becomes the Files paragraph of the installed program,
# under ISC and each static package's licence, and a License paragraph of
# each of those licences, which points to NOTICES beside it.
# DIR/lintian-overrides is OVERRIDES with the one that the program's
# Static-Built-Using field needs of this machine's lintian.
cmake_minimum_required(VERSION 3.25)
foreach(v MAP PROGRAM COPYRIGHT LICENCES OVERRIDES OUT)
	if(NOT DEFINED ${v})
		message(FATAL_ERROR "notices: no ${v} given")
	endif()
endforeach()
if(NOT EXISTS ${MAP})
	message(FATAL_ERROR "notices: no link map ${MAP}")
endif()

# The inputs: archive members the link took ("/path/libc.a(printf.o)" at
# the start of a line of the map's first section) and the plain objects
# it loaded ("LOAD /path/crt1.o"); the tree's own objects are relative.
file(STRINGS ${MAP} lines)
set(files "")
set(members ON)
foreach(line IN LISTS lines)
	if(line MATCHES "^(Discarded input sections|Memory Configuration|Allocating common symbols)")
		set(members OFF)
	endif()
	if(members AND line MATCHES "^(/[^(]+)\\(")
		list(APPEND files "${CMAKE_MATCH_1}")
	elseif(line MATCHES "^LOAD (/.+\\.o(bj)?)$")
		list(APPEND files "${CMAKE_MATCH_1}")
	endif()
endforeach()
# The objects that link-time optimisation writes for the link alone, and
# removes after it, are the program's own code, and so is what the build
# tree holds.
set(real "")
foreach(f IN LISTS files)
	if(NOT EXISTS "${f}")
		continue()
	endif()
	file(REAL_PATH "${f}" r)
	cmake_path(IS_PREFIX OUT "${r}" ours)
	if(NOT ours)
		list(APPEND real "${r}")
	endif()
endforeach()
list(REMOVE_DUPLICATES real)
list(SORT real)

# owner(VAR PATH): the package that holds PATH, as dpkg names it.
function(owner var path)
	execute_process(COMMAND dpkg-query -S "${path}" OUTPUT_VARIABLE out ERROR_QUIET
		RESULT_VARIABLE failed)
	if(failed OR NOT out MATCHES "^([^ ,]+): ")
		message(FATAL_ERROR "notices: ${PROGRAM} holds code of ${path}, which no Debian "
			"package of this machine holds, so its notice is unknown")
	endif()
	set(${var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# about(VAR PACKAGE): its version, source and source version, tab-separated.
function(about var package)
	execute_process(COMMAND dpkg-query -W "-f=\${Version}\t\${source:Package}\t\${source:Version}"
		${package} OUTPUT_VARIABLE out RESULT_VARIABLE failed)
	if(failed)
		message(FATAL_ERROR "notices: dpkg-query knows no ${package}")
	endif()
	set(${var} "${out}" PARENT_SCOPE)
endfunction()

set(packages "")
foreach(r IN LISTS real)
	owner(p "${r}")
	list(APPEND packages ${p})
	string(MAKE_C_IDENTIFIER "${p}" id)
	list(APPEND held_${id} "${r}")
endforeach()
list(REMOVE_DUPLICATES packages)
list(SORT packages)

# The facts of LICENCES: rule_N (a source pattern), rule_N_licence and
# rule_N_words (its phrases, apart by tabs), N of the list rules in the
# file's order; spdx_K and asks_K, K the SHA-1 of the Debian short name in
# lower case and of the licence.
file(READ ${LICENCES} text)
string(REGEX REPLACE "(^|\n)#[^\n]*" "\\1" text "${text}")
if(text MATCHES ";")
	message(FATAL_ERROR "notices: ${LICENCES} holds a semicolon, which no field may hold")
endif()
string(REPLACE "\n" ";" facts "${text}")
set(rules "")
foreach(line IN LISTS facts)
	if(line STREQUAL "")
		continue()
	elseif(line MATCHES "^licence\t([^\t]+)\t([^\t]+)\t([^\t]+(\t[^\t]+)*)$")
		list(LENGTH rules n)
		list(APPEND rules ${n})
		set(rule_${n} "${CMAKE_MATCH_1}")
		set(rule_${n}_licence "${CMAKE_MATCH_2}")
		set(rule_${n}_words "${CMAKE_MATCH_3}")
	elseif(line MATCHES "^spdx\t([^\t]+)\t([^\t]+)$")
		string(TOLOWER "${CMAKE_MATCH_1}" k)
		string(SHA1 k "${k}")
		set(spdx_${k} "${CMAKE_MATCH_2}")
	elseif(line MATCHES "^asks\t([^\t]+)\t([^\t]+)$")
		string(SHA1 k "${CMAKE_MATCH_1}")
		set(asks_${k} "${CMAKE_MATCH_2}")
	else()
		message(FATAL_ERROR "notices: ${LICENCES}: \"${line}\" is no licence, spdx or asks line "
			"of tab-separated fields")
	endif()
endforeach()

# licence(VAR PACKAGE SOURCE COPYRIGHT-FILE): the licence of PACKAGE.
function(licence var package source copyright)
	file(READ ${copyright} text)
	if(text MATCHES "^Format:")
		# The License field of the paragraph that holds "Files: *", which
		# ends at an empty line: no tool of the build reads the form.
		string(REGEX REPLACE "[ \t\r]+\n" "\n" t "\n${text}\n")
		string(REGEX REPLACE "\nFiles:[ \t]*\\*\n" "\nFiles: *\n" t "${t}")
		string(FIND "${t}" "\nFiles: *\n" at)
		if(at LESS 0)
			message(FATAL_ERROR "notices: ${copyright}, of ${package}, is machine-readable and has "
				"no Files: * paragraph, whose licence would be that of its code")
		endif()
		math(EXPR n "${at} + 1")
		string(SUBSTRING "${t}" 0 ${n} before)
		string(FIND "${before}" "\n\n" start REVERSE)
		math(EXPR start "${start} + 1")
		string(SUBSTRING "${before}" ${start} -1 before)
		string(SUBSTRING "${t}" ${at} -1 after)
		string(FIND "${after}" "\n\n" end)
		string(SUBSTRING "${after}" 0 ${end} after)
		if(NOT "${before}${after}\n" MATCHES "\nLicense:[ \t]*([^\n]*[^ \t\n])")
			message(FATAL_ERROR "notices: ${copyright}, of ${package}, has no License in its Files: * paragraph")
		endif()
		set(name "${CMAKE_MATCH_1}")
		string(TOLOWER "${name}" k)
		string(SHA1 k "${k}")
		if(DEFINED spdx_${k})
			set(name "${spdx_${k}}")
		endif()
		set(${var} "${name}" PARENT_SCOPE)
		return()
	endif()
	foreach(n IN LISTS rules)
		if(NOT source MATCHES "^(${rule_${n}})$")
			continue()
		endif()
		string(REGEX REPLACE "[ \t\r\n]+" " " flat "${text}")
		string(REPLACE "\t" ";" phrases "${rule_${n}_words}")
		foreach(words IN LISTS phrases)
			string(REGEX REPLACE " +" " " words "${words}")
			string(FIND "${flat}" "${words}" found)
			if(found LESS 0)
				message(FATAL_ERROR "notices: ${copyright}, of ${package}, lacks the words \"${words}\" "
					"by which ${LICENCES} takes the code of ${source} for ${rule_${n}_licence}")
			endif()
		endforeach()
		set(${var} "${rule_${n}_licence}" PARENT_SCOPE)
		return()
	endforeach()
	message(FATAL_ERROR "notices: ${PROGRAM} holds code of ${package}, whose copyright file ${copyright} "
		"is not machine-readable, and no licence line of ${LICENCES} matches its source ${source}")
endfunction()

# The program's paths in a Linux tarball and in the Debian package, whose
# copyright file has NOTICES beside it (cmake/members.cmake).
set(installed "bin/handix usr/bin/handix")

set(provenance "")
set(summary "")
set(sections "")
set(licences "")
foreach(p IN LISTS packages)
	string(MAKE_C_IDENTIFIER "${p}" id)
	about(a ${p})
	string(REPLACE "\t" ";" f "${a}")
	list(GET f 1 source)
	string(REGEX REPLACE ":.*" "" name "${p}")
	file(REAL_PATH /usr/share/doc/${name}/copyright copyright)
	if(NOT EXISTS ${copyright})
		message(FATAL_ERROR "notices: ${p} has no /usr/share/doc/${name}/copyright")
	endif()
	licence(l ${p} ${source} ${copyright})
	string(SHA1 k "${l}")
	if(NOT DEFINED asks_${k})
		message(FATAL_ERROR "notices: ${p} is under ${l}, and no asks line of ${LICENCES} says what that asks")
	endif()
	list(APPEND licences "${l}")
	list(APPEND of_${k} ${p})
	string(REPLACE ";" "," held "${held_${id}}")
	string(APPEND provenance "static\t${p}\t${a}\t${l}\t${copyright}\t${held}\n")
	string(REPLACE "\t" " " v "${a}")
	string(REGEX REPLACE "^([^ ]+) ([^ ]+) ([^ ]+)$" "\\1 (source \\2 \\3)" v "${v}")
	set(v_${id} "${v}")
	string(APPEND summary "  ${p} ${v}: ${l}; asks: ${asks_${k}}\n")
	string(REPLACE ";" "\n  " list "${held_${id}}")
	file(READ ${copyright} text)
	string(APPEND sections "\n==== ${p} ${v}\nLinked in:\n  ${list}\n"
		"Its copyright file, /usr/share/doc/${name}/copyright:\n\n${text}")
endforeach()
set(notices "${PROGRAM} holds code of the packages below, linked into it. Each one's
version, source, licence (an SPDX expression) and what that asks of
whoever passes ${PROGRAM} on:

${summary}
Then each one's files that the link put into ${PROGRAM}, and its copyright
file, as the package that the build used holds it.
${sections}")

string(REPLACE "," ";" TOOLS "${TOOLS}")
foreach(t IN LISTS TOOLS)
	string(REGEX REPLACE "=.*" "" what "${t}")
	string(REGEX REPLACE "^[^=]*=" "" path "${t}")
	file(REAL_PATH "${path}" r)
	owner(p "${r}")
	about(a ${p})
	string(APPEND provenance "tool\t${p}\t${a}\t${what}\t${r}\n")
endforeach()

# In the copyright file, the program installed is under ISC and the
# licence of each package linked in, in the file's form of licence
# expressions, which has no brackets: "and" binds before "or". Each of
# those licences has a License paragraph that names the packages under it.
set(HANDIX_LINKED "")
if(packages)
	list(REMOVE_DUPLICATES licences)
	list(SORT licences)
	set(all ISC)
	set(paragraphs "")
	foreach(l IN LISTS licences)
		if(l MATCHES "[()]| OR ")
			message(FATAL_ERROR "notices: ${PROGRAM} holds code under ${l}, which the copyright file's "
				"licence of the program, ISC and each such licence, cannot state without brackets")
		endif()
		string(REGEX REPLACE " WITH ([^ ]+)" " with \\1 exception" d "${l}")
		string(REPLACE " AND " " and " d "${d}")
		if(d STREQUAL "ISC")
			continue()
		endif()
		list(APPEND all "${d}")
		string(SHA1 k "${l}")
		set(under "")
		foreach(p IN LISTS of_${k})
			string(MAKE_C_IDENTIFIER "${p}" id)
			string(APPEND under "\n  ${p} ${v_${id}}")
		endforeach()
		string(APPEND paragraphs "\nLicense: ${d}\n"
			" The licence of the code that the program holds of${under}\n"
			" Its words are in the copyright file of each, which NOTICES, beside\n"
			" this file, holds whole. What it asks of whoever passes the program\n"
			" on: ${asks_${k}}.\n")
	endforeach()
	list(JOIN all " and " all)
	file(STRINGS ${COPYRIGHT} holder REGEX "^Copyright: " LIMIT_COUNT 1)
	string(REGEX REPLACE "^Copyright: " "" holder "${holder}")
	set(HANDIX_LINKED "
Files: ${installed}
Copyright: ${holder}
 and those that the copyright file of each package linked in names
License: ${all}
Comment: The program, with the code of other packages that its static link
 put into it: each one's licence, what that asks, its files in the program
 and its copyright file are in NOTICES, beside this file.
${paragraphs}")
endif()
configure_file(${COPYRIGHT} ${OUT}/copyright @ONLY)
file(WRITE ${OUT}/provenance "${provenance}")
file(WRITE ${OUT}/NOTICES "${notices}")

# The package's lintian overrides. Its Static-Built-Using field
# (cmake/cpack-options.cmake.in) is dpkg's; lintian knows it from 2.122.0
# on, whose changelog says "Add support and checks for the
# Static-Built-Using field": an older one, as Debian 12's 2.116, tags it
# unknown-field, and a newer one would call the override unused. The
# package is checked by the lintian of the machine that built it, and a
# machine without one gets none.
file(READ ${OVERRIDES} overrides)
find_program(lintian lintian)
if(packages AND lintian)
	execute_process(COMMAND ${lintian} --version OUTPUT_VARIABLE v ERROR_QUIET RESULT_VARIABLE failed)
	if(failed OR NOT v MATCHES "^Lintian v([0-9]+(\\.[0-9]+)*)")
		message(FATAL_ERROR "notices: lintian --version says \"${v}\", and no version")
	endif()
	if(CMAKE_MATCH_1 VERSION_LESS 2.122.0)
		string(APPEND overrides "# This lintian does not know the field yet; dpkg does.\n"
			"handix: unknown-field Static-Built-Using\n")
	endif()
endif()
file(WRITE ${OUT}/lintian-overrides "${overrides}")
