// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

char *
pk_strtrim(const char *s)
{
	while (pk_is_space(*s))
		s++;
	int n = pk_strlen(s);
	while (n > 0 && pk_is_space(s[n - 1]))
		n--;
	return pk_strndup(s, static_cast<uint64_t>(n));
}
