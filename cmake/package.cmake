# Install rules and the Debian package. The same commit packs the same
# bytes: file times come from SOURCE_DATE_EPOCH (the last commit's time
# when the environment gives none), gzip records no name or time, and the
# binary is stripped.
include(GNUInstallDirs)

if(DEFINED ENV{SOURCE_DATE_EPOCH})
	set(HANDIX_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
	execute_process(COMMAND git log -1 --format=%ct
		WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
		OUTPUT_VARIABLE HANDIX_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
		ERROR_QUIET RESULT_VARIABLE git_failed)
	if(git_failed)
		set(HANDIX_EPOCH "")
	endif()
endif()

configure_file(pkg/changelog.in changelog @ONLY)
set(gz ${PROJECT_BINARY_DIR}/handix.1.gz ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${gz}
	COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/man/handix.1 > handix.1.gz
	COMMAND gzip -9 -n -c changelog > changelog.gz
	DEPENDS man/handix.1 ${PROJECT_BINARY_DIR}/changelog
	WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
	COMMENT "Compressing the manual page and the changelog")
add_custom_target(handix_docs ALL DEPENDS ${gz})

install(TARGETS handix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/handix.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES pkg/copyright ${PROJECT_BINARY_DIR}/changelog.gz
	DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES pkg/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
	RENAME handix)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME handix)
set(CPACK_PACKAGE_CONTACT "${HANDIX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HANDIX_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "name the category of a five-card poker hand")
set(CPACK_PACKAGE_DESCRIPTION "handix checks five card texts such as 10H or AS, rejects malformed and\nrepeated cards, and writes the category of the hand, from Royal flush\ndown to No pair, as one line.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
if(NOT HANDIX_STATIC)
	set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
# CPack reads SOURCE_DATE_EPOCH from its environment while it packs.
configure_file(cmake/cpack-options.cmake.in cpack-options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack-options.cmake)
include(CPack)
