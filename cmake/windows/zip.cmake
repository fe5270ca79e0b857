# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# The zip target of a Windows build: handix-VERSION-NAME.zip in the build
# folder, holding the members of HANDIX_ZIP_MEMBERS (cmake/members.cmake):
# handix.exe as built, LICENSE.txt, NOTICES.txt (the notices of the code
# of other packages in the exe, cmake/notices.cmake), README.txt and the
# manual page rendered as plain text, MANUAL.txt. The text files have CR LF
# line ends, which every Windows editor shows as lines. The same sources
# zip the same bytes: every member has the time of HANDIX_EPOCH
# (cmake/package.cmake) in UTC and a fixed mode, no extra fields (zip -X),
# and the members come in a fixed order (cmake/windows/zip-make.cmake).
# Building the exe needs neither zip, man nor dpkg-query: without them
# the zip target says what it lacks, and fails.
include(${PROJECT_SOURCE_DIR}/cmake/members.cmake)
find_program(HANDIX_ZIP zip)
find_program(HANDIX_MAN man)
set(lacks "")
if(NOT HANDIX_ZIP)
	list(APPEND lacks zip)
endif()
if(NOT HANDIX_MAN)
	list(APPEND lacks man-db)
endif()
if(NOT HANDIX_DPKG_QUERY)
	list(APPEND lacks dpkg)
endif()
if(lacks)
	string(REPLACE ";" " " lacks "${lacks}")
	set(says "handix: the zip target needs ${lacks}: apt-get install ${lacks}")
	message(STATUS "${says}")
	add_custom_target(zip COMMAND ${CMAKE_COMMAND} -E echo "${says}"
		COMMAND ${CMAKE_COMMAND} -E false VERBATIM)
	return()
endif()
set(HANDIX_ZIP_FILE ${PROJECT_BINARY_DIR}/handix-${PROJECT_VERSION}-${HANDIX_WINDOWS}.zip)
add_custom_command(OUTPUT ${HANDIX_ZIP_FILE}
	COMMAND ${CMAKE_COMMAND} -DZIP=${HANDIX_ZIP} -DMAN=${HANDIX_MAN} -DEPOCH=${HANDIX_EPOCH}
		"-DMEMBERS=${HANDIX_ZIP_MEMBERS}"
		-DEXE=$<TARGET_FILE:handix> -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
		-DNOTICES=${PROJECT_BINARY_DIR}/NOTICES
		-DREADME=${PROJECT_SOURCE_DIR}/README.md -DPAGE=${PROJECT_BINARY_DIR}/handix.1
		-DSTAGE=${PROJECT_BINARY_DIR}/zip -DOUT=${HANDIX_ZIP_FILE}
		-P ${CMAKE_CURRENT_LIST_DIR}/zip-make.cmake
	DEPENDS handix ${CMAKE_CURRENT_LIST_DIR}/zip-make.cmake ${PROJECT_SOURCE_DIR}/LICENSE
		${PROJECT_BINARY_DIR}/NOTICES
		${PROJECT_SOURCE_DIR}/README.md ${PROJECT_BINARY_DIR}/handix.1
	COMMENT "Zipping the ${HANDIX_WINDOWS} exe"
	VERBATIM)
add_custom_target(zip DEPENDS ${HANDIX_ZIP_FILE})
