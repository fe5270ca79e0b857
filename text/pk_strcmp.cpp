// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

int
pk_strcmp(const char *s1, const char *s2)
{
	for (; *s1 == *s2 && *s1 != '\0'; s1++, s2++)
		;
	return static_cast<signed char>(*s1) - static_cast<signed char>(*s2);
}
