// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

// Linked into a copy of the program with -Wl,--wrap=malloc:
// the allocation numbered HANDIX_FAIL_MALLOC (from 1) returns null, every
// other one is served as usual. Only the program's own calls are counted:
// nothing fails once main has returned (a coverage build allocates then).
// C library headers only: it is also linked into the musl build.
#include <stddef.h>
#include <stdlib.h>

extern "C" {
void *__real_malloc(size_t);

static long calls = 0;
static long fail_at = 0;

static void
stop_failing(void)
{
	fail_at = 0;
}

// Exit handlers run before the destructors that write coverage data.
// The count starts here: a Windows C runtime allocates before it runs
// the constructors, at the start of main.
__attribute__((constructor)) static void
start(void)
{
	const char *e = getenv("HANDIX_FAIL_MALLOC");
	calls = 0;
	fail_at = e != nullptr ? atol(e) : 0;
	atexit(stop_failing);
}

void *
__wrap_malloc(size_t size)
{
	if (++calls == fail_at)
		return nullptr;
	return __real_malloc(size);
}
}
