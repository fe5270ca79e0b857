# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# 64-bit Windows on x86-64: Debian's mingw-w64 compilers; the program runs
# here under wine64.
set(HANDIX_WINDOWS win64)
set(HANDIX_MINGW_TRIPLE x86_64-w64-mingw32)
set(HANDIX_COMPILER_PACKAGE g++-mingw-w64-x86-64-win32)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(HANDIX_WINE_LOADER wine64)
set(HANDIX_HIGH_ENTROPY_VA ON)
set(HANDIX_SYMBOL_PREFIX "")
include(${CMAKE_CURRENT_LIST_DIR}/windows.cmake)
