# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# Runs twice in an install: first of all rules (HANDIX_INSTALL_STEP begin)
# and last of all. Each prefix a build folder installs into has its own
# record in that folder, HANDIX_RECORDS/handix-install-KEY.txt: a first
# line "# PREFIX", then one path a line, directories with a trailing slash.
# It holds what the installs into that prefix added: the files, and the
# directories that did not exist before the first of them (the prefix and
# those of its parents that were missing, and each of handix's
# directories). The first step notes the directories that are missing now
# and what the earlier record holds that still exists; the last writes the
# record anew, so that an install that fails half way keeps the earlier
# one. uninstall.cmake undoes every record of the folder, so installs into
# any number of prefixes are undone by one uninstall, and a directory that
# was there before is never recorded.
# A packaging run installs by component into its own folder, and records
# nothing here.
if(DEFINED CMAKE_INSTALL_COMPONENT)
	return()
endif()
# As file(INSTALL) sees it: absolute from the working folder, without a
# trailing slash (so the root directory is the empty text).
get_filename_component(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
string(REGEX REPLACE "/$" "" root "${root}")
string(MD5 key "${root}")
set(record "${HANDIX_RECORDS}/handix-install-${key}.txt")

if(NOT HANDIX_INSTALL_STEP STREQUAL "begin")
	# CMake lists the files it installed without DESTDIR; they are where
	# file(INSTALL) put them, under it.
	set(entries ${HANDIX_CARRIED})
	foreach(f IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
		get_filename_component(f "$ENV{DESTDIR}${f}" ABSOLUTE)
		list(APPEND entries "${f}")
	endforeach()
	list(REMOVE_DUPLICATES entries)
	list(JOIN entries "\n" lines)
	if(root STREQUAL "")
		set(shown "/")
	else()
		set(shown "${root}")
	endif()
	# The earlier record may belong to another user (an install with sudo),
	# and could not be written over.
	file(REMOVE "${record}")
	file(WRITE "${record}" "# ${shown}\n${lines}\n")
	return()
endif()

set(HANDIX_CARRIED "")
if(EXISTS "${record}")
	file(STRINGS "${record}" earlier)
	foreach(entry IN LISTS earlier)
		if(entry MATCHES "^/" AND (EXISTS "${entry}" OR IS_SYMLINK "${entry}"))
			list(APPEND HANDIX_CARRIED "${entry}")
		endif()
	endforeach()
endif()
# CMake writes the list of the files it installed here at the end; one of
# another user's is in the way.
file(REMOVE "${HANDIX_RECORDS}/install_manifest.txt")
set(path "${root}")
while(NOT path STREQUAL "" AND NOT EXISTS "${path}")
	list(APPEND HANDIX_CARRIED "${path}/")
	get_filename_component(path "${path}" DIRECTORY)
	string(REGEX REPLACE "/$" "" path "${path}")
endwhile()
foreach(dir IN LISTS HANDIX_INSTALL_DIRS)
	set(path "${root}")
	string(REPLACE "/" ";" parts "${dir}")
	foreach(part IN LISTS parts)
		set(path "${path}/${part}")
		if(NOT EXISTS "${path}")
			list(APPEND HANDIX_CARRIED "${path}/")
		endif()
	endforeach()
endforeach()
