// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

// Linked into a copy of the program with -Wl,--wrap=malloc, the known-bad
// input of the memcheck test's count: its first allocation takes one block
// more, held to the end, which the design does not account for. Every
// outcome is the program's own.
#include <stddef.h>

extern "C" {
void *__real_malloc(size_t);

static void *extra = nullptr;

void *
__wrap_malloc(size_t size)
{
	if (extra == nullptr)
		extra = __real_malloc(1);
	return __real_malloc(size);
}
}
