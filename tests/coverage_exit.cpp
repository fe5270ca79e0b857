// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

// Linked into the programs of a coverage build with -Wl,--wrap=_exit: the
// program ends with _exit when memory or a write fails, which would skip
// the exit handler that writes the coverage data, so it is written first.
// C library headers only, like the program.
extern "C" {
[[noreturn]] void __real__exit(int);
void __gcov_dump(void);

[[noreturn]] void
__wrap__exit(int status)
{
	__gcov_dump();
	__real__exit(status);
}
}
