# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# Install rules, the uninstall target, and the release files of a tree:
# on Linux the Debian package (CPack's DEB) and the tarball (the tarball
# target), on Windows the zip (CPack's ZIP). The same sources pack the
# same bytes, with or without git: file times come from SOURCE_DATE_EPOCH,
# which is the time of the changelog's newest entry unless the environment
# sets it; gzip records no name or time; the binary is stripped; no mode
# follows the umask.
include(GNUInstallDirs)

if(DEFINED ENV{SOURCE_DATE_EPOCH})
	set(HANDIX_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
	set(HANDIX_EPOCH ${HANDIX_RELEASED})
endif()

# The changelog, with its maintainer.
configure_file(pkg/changelog.in changelog @ONLY)
# The copyright file, in Debian's machine-readable form, takes the
# copyright line and the licence's words from LICENSE.
file(READ LICENSE licence)
if(NOT licence MATCHES "^Copyright \\(c\\) ([^\n]+)\n\n(.+[^\n])\n*$")
	message(FATAL_ERROR "handix: LICENSE is not a copyright line, a blank line and the licence")
endif()
set(HANDIX_COPYRIGHT "${CMAKE_MATCH_1}")
string(REPLACE "\n\n" "\n.\n" HANDIX_LICENCE_TEXT "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " HANDIX_LICENCE_TEXT " ${HANDIX_LICENCE_TEXT}")
# The code of other packages that the link put into the program, and
# their notices, are known once it is linked, from its link map and
# dpkg (cmake/notices.cmake); without dpkg the copyright file names
# handix alone.
find_program(HANDIX_DPKG_QUERY dpkg-query)
set(notices "")
if(HANDIX_DPKG_QUERY)
	set(HANDIX_LINKED "@HANDIX_LINKED@")
	configure_file(pkg/copyright.in copyright.in @ONLY)
	set(notices ${PROJECT_BINARY_DIR}/copyright ${PROJECT_BINARY_DIR}/NOTICES
		${PROJECT_BINARY_DIR}/provenance ${PROJECT_BINARY_DIR}/lintian-overrides)
	set(tools "C compiler=${CMAKE_C_COMPILER},C++ compiler=${CMAKE_CXX_COMPILER}")
	string(APPEND tools ",linker=${CMAKE_LINKER},CMake=${CMAKE_COMMAND}")
	add_custom_command(OUTPUT ${notices}
		COMMAND ${CMAKE_COMMAND} -DMAP=${PROJECT_BINARY_DIR}/handix.map
			-DPROGRAM=$<TARGET_FILE_NAME:handix> -DTOOLS=${tools}
			-DCOPYRIGHT=${PROJECT_BINARY_DIR}/copyright.in
			-DLICENCES=${PROJECT_SOURCE_DIR}/pkg/licences
			-DOVERRIDES=${PROJECT_SOURCE_DIR}/pkg/lintian-overrides -DOUT=${PROJECT_BINARY_DIR}
			-P ${PROJECT_SOURCE_DIR}/cmake/notices.cmake
		DEPENDS handix ${PROJECT_BINARY_DIR}/copyright.in ${PROJECT_SOURCE_DIR}/cmake/notices.cmake
			${PROJECT_SOURCE_DIR}/pkg/licences ${PROJECT_SOURCE_DIR}/pkg/lintian-overrides
		COMMENT "Reading what the link put into handix, and the notices of it"
		VERBATIM)
else()
	message(STATUS "handix: no dpkg-query, so the copyright file names handix alone, not "
		"the code of other packages that the link puts into it")
	set(HANDIX_LINKED "")
	configure_file(pkg/copyright.in copyright @ONLY)
	configure_file(pkg/lintian-overrides lintian-overrides COPYONLY)
	file(WRITE ${PROJECT_BINARY_DIR}/NOTICES "handix holds code of other packages, linked "
		"into it, which this build, made without dpkg-query, cannot name.\n")
endif()
# The manual page takes its date and version from the changelog, and the
# address-space limits it states from their home.
include(cmake/limits.cmake)
configure_file(man/handix.1 handix.1 @ONLY)
include(cmake/members.cmake)
if(WIN32)
	include(cmake/windows/zip.cmake)
	return()
endif()

set(gz ${PROJECT_BINARY_DIR}/handix.1.gz ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${gz}
	COMMAND gzip -9 -n -c handix.1 > handix.1.gz
	COMMAND gzip -9 -n -c changelog > changelog.gz
	DEPENDS ${PROJECT_BINARY_DIR}/handix.1 ${PROJECT_BINARY_DIR}/changelog
	WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
	COMMENT "Compressing the manual page and the changelog")
add_custom_target(handix_docs ALL DEPENDS ${gz} ${notices})

# First and last of all rules: record what this install adds into its
# prefix, the directories it creates included, so that uninstall removes
# them again and nothing that was there before (cmake/install-dirs.cmake).
set(dirs ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_MANDIR}/man1 ${CMAKE_INSTALL_DOCDIR})
install(CODE "set(HANDIX_RECORDS \"${PROJECT_BINARY_DIR}\")
set(HANDIX_INSTALL_DIRS \"${dirs}\")
set(HANDIX_INSTALL_STEP begin)")
install(SCRIPT cmake/install-dirs.cmake)

install(TARGETS handix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/handix.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog.gz
	${PROJECT_BINARY_DIR}/NOTICES DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The lintian overrides mean something only inside the Debian package;
# cmake/notices.cmake adds the one of Static-Built-Using where this
# machine's lintian needs it.
install(FILES ${PROJECT_BINARY_DIR}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
	RENAME handix COMPONENT deb EXCLUDE_FROM_ALL)

install(CODE "set(HANDIX_INSTALL_STEP record)")
install(SCRIPT cmake/install-dirs.cmake)

add_custom_target(uninstall
	COMMAND ${CMAKE_COMMAND} "-DHANDIX_RECORDS=${PROJECT_BINARY_DIR}"
		-P ${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake
	COMMENT "Removing what the installs from this folder added, in every prefix"
	VERBATIM)

# The machine, as Debian names it: a cross build's toolchain file names
# it, a native one is the host's, as dpkg says (uname's name without dpkg).
set(HANDIX_ARCH "${HANDIX_DEB_ARCH}")
if(NOT HANDIX_ARCH)
	execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE HANDIX_ARCH
		OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT HANDIX_ARCH)
	set(HANDIX_ARCH ${CMAKE_SYSTEM_PROCESSOR})
endif()

# The Linux tarball, for any Linux: the files of an install, stripped, and
# nothing else, in name order. CPack's archives hold an entry for each
# folder too, and a tar -x into a prefix that has those folders already
# would give them the archive's modes and times; tar with the
# reproducible-builds flags writes the files alone.
set(HANDIX_TARBALL ${PROJECT_BINARY_DIR}/handix-${PROJECT_VERSION}-linux-${HANDIX_ARCH}.tar.gz)
set(stage ${PROJECT_BINARY_DIR}/tarball)
add_custom_command(OUTPUT ${HANDIX_TARBALL}
	COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
	COMMAND ${CMAKE_COMMAND} -E env --unset=DESTDIR ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR}
		--prefix ${stage} --component Unspecified --strip
	COMMAND sh -c [=[cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort | tar --no-recursion --format=gnu --mtime=@$2 --owner=0 --group=0 --numeric-owner --mode=u+w,go-w,a+rX -T - -cf - | gzip -9 -n >"$3"]=]
		sh ${stage} ${HANDIX_EPOCH} ${HANDIX_TARBALL}
	DEPENDS handix ${gz} ${notices}
	COMMENT "Making the tarball ${HANDIX_TARBALL}"
	VERBATIM)
# A tree that tests it makes it with the program.
set(all "")
if(BUILD_TESTING)
	set(all ALL)
endif()
add_custom_target(tarball ${all} DEPENDS ${HANDIX_TARBALL})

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
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${HANDIX_ARCH})
# One package of the default component and the Debian-only one.
set(CPACK_INSTALL_CMAKE_PROJECTS
	"${PROJECT_BINARY_DIR};handix;Unspecified;/"
	"${PROJECT_BINARY_DIR};handix;deb;/")
if(NOT HANDIX_STATIC)
	set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
# Whatever the builder's umask, the directories the package creates are
# 0755, and the members of its ar archive 0644 (cmake/deb-members.cmake).
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
	GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/deb-members.cmake)
# CPack reads SOURCE_DATE_EPOCH from its environment while it packs.
configure_file(cmake/cpack-options.cmake.in cpack-options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack-options.cmake)
include(CPack)
