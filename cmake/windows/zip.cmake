# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# The install of a Windows tree and its zip, handix-VERSION-NAME.zip,
# CPack's ZIP of that install: the members of HANDIX_ZIP_MEMBERS
# (cmake/members.cmake) at the top of the prefix, handix.exe as built and
# the texts that cmake/windows/texts.cmake makes, with CR LF line ends,
# which every Windows editor shows as lines. Building the exe needs
# neither man nor dpkg-query; without them configure says what the texts
# need, and the install, and so the zip, stops on it.
find_program(HANDIX_MAN man)
set(lacks "")
if(NOT HANDIX_MAN)
	list(APPEND lacks man-db)
endif()
if(NOT HANDIX_DPKG_QUERY)
	list(APPEND lacks dpkg)
endif()
install(TARGETS handix RUNTIME DESTINATION .)
if(lacks)
	string(REPLACE ";" " " lacks "${lacks}")
	set(says "handix: the zip's texts need ${lacks}: apt-get install ${lacks}")
	message(STATUS "${says}")
	install(CODE "message(FATAL_ERROR \"${says}\")")
else()
	set(texts LICENSE.txt NOTICES.txt README.txt MANUAL.txt)
	list(TRANSFORM texts PREPEND ${PROJECT_BINARY_DIR}/texts/ OUTPUT_VARIABLE made)
	add_custom_command(OUTPUT ${made}
		COMMAND ${CMAKE_COMMAND} -DMAN=${HANDIX_MAN} -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
			-DNOTICES=${PROJECT_BINARY_DIR}/NOTICES -DPAGE=${PROJECT_BINARY_DIR}/handix.1
			-DNAME=${HANDIX_WINDOWS} -DVERSION=${PROJECT_VERSION} -DOUT=${PROJECT_BINARY_DIR}/texts
			-P ${CMAKE_CURRENT_LIST_DIR}/texts.cmake
		DEPENDS ${CMAKE_CURRENT_LIST_DIR}/texts.cmake ${PROJECT_SOURCE_DIR}/LICENSE ${notices}
			${PROJECT_BINARY_DIR}/handix.1
		COMMENT "The texts of the ${HANDIX_WINDOWS} zip"
		VERBATIM)
	add_custom_target(handix_texts ALL DEPENDS ${made})
	install(FILES ${made} DESTINATION .)
endif()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME handix)
set(CPACK_PACKAGE_FILE_NAME handix-${PROJECT_VERSION}-${HANDIX_WINDOWS})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES OFF)
configure_file(${PROJECT_SOURCE_DIR}/cmake/cpack-options.cmake.in cpack-options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack-options.cmake)
include(CPack)
