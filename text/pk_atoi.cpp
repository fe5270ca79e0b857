// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include <limits.h>

#include "pk.h"

int
pk_atoi(const char *s)
{
	int v = 0;

	for (; pk_isdigit(static_cast<signed char>(*s)); s++) {
		int d = *s - '0';
		/* A value past INT_MAX saturates there instead of overflowing. */
		if (v > (INT_MAX - d) / 10)
			v = INT_MAX;
		else
			v = v * 10 + d;
	}
	return v;
}
