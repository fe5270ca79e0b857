# Runs at install time before anything is installed. An earlier manifest
# in the build folder is removed first: it may belong to another user (an
# install with sudo), and would keep this install from writing its own.
# Then each of handix's directories (and the prefix) that does not exist
# yet is added to this install's manifest with a trailing slash, so that
# uninstall removes it again once it is empty, and never one that was
# there before.
# A packaging run installs by component into its own folder, and records
# nothing here.
if(DEFINED CMAKE_INSTALL_COMPONENT)
	return()
endif()
file(REMOVE "${HANDIX_MANIFEST}")
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(created "")
if(NOT EXISTS "${root}")
	list(APPEND created "${root}/")
endif()
foreach(dir IN LISTS HANDIX_INSTALL_DIRS)
	set(path "${root}")
	string(REPLACE "/" ";" parts "${dir}")
	foreach(part IN LISTS parts)
		set(path "${path}/${part}")
		list(FIND created "${path}/" seen)
		if(NOT EXISTS "${path}" AND seen EQUAL -1)
			list(APPEND created "${path}/")
		endif()
	endforeach()
endforeach()
list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${created})
