# The zip target of a Windows build: handix-VERSION-NAME.zip in the build
# folder, holding handix.exe as built, LICENSE.txt, README.txt and the
# manual page rendered as plain text, MANUAL.txt. The text files have CR LF
# line ends, which every Windows editor shows as lines. The same sources
# zip the same bytes: every member has the time of HANDIX_EPOCH
# (cmake/package.cmake) in UTC and a fixed mode, no extra fields (zip -X),
# and the members come in a fixed order (cmake/windows/zip-make.cmake).
handix_require(HANDIX_ZIP zip zip "the Windows zip")
handix_require(HANDIX_MAN man man-db "the manual page as text in the Windows zip")
set(HANDIX_ZIP_FILE ${PROJECT_BINARY_DIR}/handix-${PROJECT_VERSION}-${HANDIX_WINDOWS}.zip)
add_custom_command(OUTPUT ${HANDIX_ZIP_FILE}
	COMMAND ${CMAKE_COMMAND} -DZIP=${HANDIX_ZIP} -DMAN=${HANDIX_MAN} -DEPOCH=${HANDIX_EPOCH}
		-DEXE=$<TARGET_FILE:handix> -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
		-DREADME=${PROJECT_SOURCE_DIR}/README.md -DPAGE=${PROJECT_BINARY_DIR}/handix.1
		-DSTAGE=${PROJECT_BINARY_DIR}/zip -DOUT=${HANDIX_ZIP_FILE}
		-P ${CMAKE_CURRENT_LIST_DIR}/zip-make.cmake
	DEPENDS handix ${CMAKE_CURRENT_LIST_DIR}/zip-make.cmake ${PROJECT_SOURCE_DIR}/LICENSE
		${PROJECT_SOURCE_DIR}/README.md ${PROJECT_BINARY_DIR}/handix.1
	COMMENT "Zipping the ${HANDIX_WINDOWS} exe"
	VERBATIM)
add_custom_target(zip DEPENDS ${HANDIX_ZIP_FILE})
