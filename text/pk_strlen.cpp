// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include <limits.h>
#include <stddef.h>

#include "pk.h"

int
pk_strlen(const char *s)
{
	const char *p;

	if (s == nullptr)
		return 0;
	for (p = s; *p != '\0'; p++)
		;
	/* Lengths are ints; a text of 2 GiB or more is counted as INT_MAX. */
	ptrdiff_t n = p - s;
	return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}
