// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

char *
pk_strncpy(char *dst, const char *src, int n)
{
	/* A negative count never equals the position: the copy runs to the terminator. */
	for (int i = 0; src[i] != '\0' && i != n; i++)
		dst[i] = src[i];
	return dst;
}
