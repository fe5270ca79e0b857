# cmake -DHANDIX_MANIFEST=FILE -P uninstall.cmake: removes every file that
# the install recorded in FILE, then each directory recorded with a
# trailing slash (those that install and the earlier ones into the same
# prefix created), deepest first, where it is empty now. A directory that
# holds anything else stays. The manifest goes last, so a second uninstall
# finds nothing to do.
if(NOT EXISTS "${HANDIX_MANIFEST}")
	message(STATUS "handix: nothing to uninstall: no install from this folder is recorded")
	return()
endif()
file(STRINGS "${HANDIX_MANIFEST}" entries)
set(dirs "")
set(failed "")
foreach(entry IN LISTS entries)
	if(entry MATCHES "/$")
		list(APPEND dirs "${entry}")
	elseif(EXISTS "${entry}" OR IS_SYMLINK "${entry}")
		file(REMOVE "${entry}")
		if(EXISTS "${entry}" OR IS_SYMLINK "${entry}")
			list(APPEND failed "${entry}")
		else()
			message(STATUS "Removed: ${entry}")
		endif()
	endif()
endforeach()
# Longer paths are deeper: sorted in descending order, a directory comes
# before its parent.
list(SORT dirs ORDER DESCENDING)
foreach(dir IN LISTS dirs)
	# A [, ], * or ? in the path is taken literally, or a directory that
	# holds files would look empty.
	string(REGEX REPLACE "([][*?])" "[\\1]" pattern "${dir}")
	file(GLOB inside LIST_DIRECTORIES true "${pattern}*")
	if(IS_DIRECTORY "${dir}" AND inside STREQUAL "")
		file(REMOVE_RECURSE "${dir}")
		if(IS_DIRECTORY "${dir}")
			list(APPEND failed "${dir}")
		else()
			message(STATUS "Removed: ${dir}")
		endif()
	endif()
endforeach()
if(failed)
	list(JOIN failed ", " failed)
	message(FATAL_ERROR "handix: could not remove ${failed}: uninstall as the user who "
		"installed (sudo for a system-wide install)")
endif()
file(REMOVE "${HANDIX_MANIFEST}")
