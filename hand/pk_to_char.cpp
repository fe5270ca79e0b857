// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

char *
pk_to_char(const char *const *av)
{
	char *suits = static_cast<char *>(pk_alloc(5));

	for (int k = 0; k < 5; k++) {
		char *t = pk_strtrim(av[k + 1]);
		suits[k] = t[pk_strlen(t) - 1];
	}
	return suits;
}
