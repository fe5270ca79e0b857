# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# What each file of a release and an install holds, the one statement of
# it: the install rules of cmake/package.cmake put these files in place,
# CPack and the tarball target pack what they installed, and the check of
# each gets its list from here as an argument.
#   HANDIX_INSTALL_MEMBERS  the files that an install puts under its
#                           prefix, in the default folders; a Linux
#                           tarball holds these and nothing else, not even
#                           an entry for a folder
#   HANDIX_DEB_MEMBERS      the files of the Debian package, from its root
#   HANDIX_ZIP_MEMBERS      the members of a Windows zip, which a Windows
#                           tree installs at the top of its prefix
set(HANDIX_INSTALL_MEMBERS bin/handix share/man/man1/handix.1.gz share/doc/handix/copyright
	share/doc/handix/changelog.gz share/doc/handix/NOTICES)
# The install into /usr, and the lintian overrides, which mean something
# only there.
list(TRANSFORM HANDIX_INSTALL_MEMBERS PREPEND usr/ OUTPUT_VARIABLE HANDIX_DEB_MEMBERS)
list(APPEND HANDIX_DEB_MEMBERS usr/share/lintian/overrides/handix)
set(HANDIX_ZIP_MEMBERS handix.exe LICENSE.txt NOTICES.txt README.txt MANUAL.txt)
