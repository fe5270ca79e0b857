// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

// Linked into a copy of the Windows exe, the known-bad input of the
// import check: it imports USER32.dll, which Windows ships but a handix
// that needs only KERNEL32.dll, msvcrt.dll and ADVAPI32.dll does not.
#include <windows.h>

extern "C" {
HWND(WINAPI *volatile handix_extra_import)(void) = GetDesktopWindow;
}
