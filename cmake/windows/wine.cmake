# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# What runs the Windows exes here, for the toolchain files and the checks:
# wine with both of its loaders, the 64-bit one and the 32-bit one of
# wine32:i386, for every build alike. A wine prefix made while wine32 was
# not installed serves no later run once it is ("could not load
# kernel32.dll, status c0000135"), so whoever installs wine installs all of
# it at once. dpkg installs an i386 package only once i386 is added to it,
# and apt knows it only after the next update.
set(HANDIX_WINE_PACKAGES "wine wine64 wine32:i386")
set(HANDIX_WINE_PREPARE "dpkg --add-architecture i386 && apt-get update")
set(HANDIX_WINE_LOADER_DIR /usr/lib/wine)
set(HANDIX_WINE_LOADERS wine64 wine)
# cmake -P cmake/windows/wine.cmake prints the packages, for .ci/deps.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
	execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${HANDIX_WINE_PACKAGES}")
endif()
