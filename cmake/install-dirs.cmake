# Runs at install time before anything is installed, and records in this
# install's manifest, each with a trailing slash, the directories that
# uninstall removes again once they are empty: the prefix and those of its
# parents that do not exist yet, each of handix's directories that does
# not exist yet, and those an earlier install from this folder created on
# the way to or under the same prefix, where they still exist. That earlier
# install's manifest is read and then removed: it may belong to another
# user (an install with sudo), and would keep this install from writing
# its own. So any number of installs into one prefix are undone by one
# uninstall, and a directory that was there before the first of them is
# never recorded.
# A packaging run installs by component into its own folder, and records
# nothing here.
if(DEFINED CMAKE_INSTALL_COMPONENT)
	return()
endif()
# As file(INSTALL) sees it: absolute from the working folder, without a
# trailing slash (so the root directory is the empty text).
get_filename_component(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
string(REGEX REPLACE "/$" "" root "${root}")
set(created "")
if(EXISTS "${HANDIX_MANIFEST}")
	file(STRINGS "${HANDIX_MANIFEST}" earlier REGEX "/$")
	foreach(dir IN LISTS earlier)
		# The prefix or one of its parents, or a directory under the prefix.
		string(FIND "${root}/" "${dir}" above)
		string(FIND "${dir}" "${root}/" below)
		if((above EQUAL 0 OR below EQUAL 0) AND IS_DIRECTORY "${dir}")
			list(APPEND created "${dir}")
		endif()
	endforeach()
endif()
file(REMOVE "${HANDIX_MANIFEST}")
set(path "${root}")
while(NOT path STREQUAL "" AND NOT EXISTS "${path}")
	list(APPEND created "${path}/")
	get_filename_component(path "${path}" DIRECTORY)
	string(REGEX REPLACE "/$" "" path "${path}")
endwhile()
foreach(dir IN LISTS HANDIX_INSTALL_DIRS)
	set(path "${root}")
	string(REPLACE "/" ";" parts "${dir}")
	foreach(part IN LISTS parts)
		set(path "${path}/${part}")
		if(NOT EXISTS "${path}")
			list(APPEND created "${path}/")
		endif()
	endforeach()
endforeach()
list(REMOVE_DUPLICATES created)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${created})
