# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# What each file of a release and an install holds, the one statement of
# it: the check of each gets it from here as arguments, and the code that
# makes the zip and the Linux tarball too; the install and the Debian
# package are made by the install rules of cmake/package.cmake.
#   HANDIX_INSTALL_MEMBERS  the files that an install puts under its
#                           prefix, in the default folders
#   HANDIX_DEB_MEMBERS      the files of the Debian package, from its root
#   HANDIX_TARBALL_MEMBERS  the files of a Linux tarball, under its folder
#   HANDIX_ZIP_MEMBERS      the members of a Windows zip, in their order
set(HANDIX_INSTALL_MEMBERS bin/handix share/man/man1/handix.1.gz share/doc/handix/copyright
	share/doc/handix/changelog.gz)
# The install into /usr, and the lintian overrides, which mean something
# only there.
list(TRANSFORM HANDIX_INSTALL_MEMBERS PREPEND usr/ OUTPUT_VARIABLE HANDIX_DEB_MEMBERS)
list(APPEND HANDIX_DEB_MEMBERS usr/share/lintian/overrides/handix)
set(HANDIX_TARBALL_MEMBERS bin/handix share/man/man1/handix.1 LICENSE NOTICES README.md changelog)
set(HANDIX_ZIP_MEMBERS handix.exe LICENSE.txt NOTICES.txt README.txt MANUAL.txt)
