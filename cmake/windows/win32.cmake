# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# 32-bit Windows on x86 (i686): Debian's mingw-w64 compilers; the program
# runs here under wine's 32-bit loader, from wine32:i386.
set(HANDIX_WINDOWS win32)
set(HANDIX_MINGW_TRIPLE i686-w64-mingw32)
set(HANDIX_COMPILER_PACKAGE g++-mingw-w64-i686-win32)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(HANDIX_WINE_LOADER wine)
set(HANDIX_HIGH_ENTROPY_VA OFF)
set(HANDIX_SYMBOL_PREFIX _)
include(${CMAKE_CURRENT_LIST_DIR}/windows.cmake)
