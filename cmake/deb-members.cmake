# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# Run by CPack once the package is made (CPACK_POST_BUILD_SCRIPTS). The
# DEB generator gives the members of the package's ar archive the modes
# of the files it made them from, which follow the builder's umask; each
# becomes 0644, as dpkg-deb writes them. An ar member's header is 60 bytes
# of text: its mode is the 8 bytes at 40, its size the 10 at 48, and its
# data, padded to an even length, follows.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
	set(mode "${deb}.mode")
	file(WRITE "${mode}" "100644  ")
	file(SIZE "${deb}" size)
	file(READ "${deb}" magic LIMIT 8)
	if(NOT magic STREQUAL "!<arch>\n")
		message(FATAL_ERROR "handix: ${deb} is not an ar archive")
	endif()
	set(at 8)
	while(at LESS size)
		file(READ "${deb}" header OFFSET ${at} LIMIT 60)
		string(SUBSTRING "${header}" 48 10 length)
		string(STRIP "${length}" length)
		if(NOT length MATCHES "^[0-9]+$")
			message(FATAL_ERROR "handix: ${deb}: no ar member header at byte ${at}")
		endif()
		math(EXPR field "${at} + 40")
		execute_process(COMMAND dd "of=${deb}" bs=1 seek=${field} conv=notrunc status=none
			INPUT_FILE "${mode}" RESULT_VARIABLE failed)
		if(failed)
			message(FATAL_ERROR "handix: cannot set the mode of a member of ${deb}")
		endif()
		math(EXPR at "${at} + 60 + ${length} + ${length} % 2")
	endwhile()
	file(REMOVE "${mode}")
endforeach()
