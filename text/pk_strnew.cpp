// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include <stddef.h>
#include <string.h>

#include "pk.h"

char *
pk_strnew(int size)
{
	if (size < 0)
		return nullptr;
	/* Widened before the 1 is added, so INT_MAX cannot overflow. */
	size_t n = static_cast<size_t>(size) + 1;
	char *s = static_cast<char *>(pk_alloc(n));
	memset(s, 0, n);
	return s;
}
