// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

char *
pk_strndup(const char *s, uint64_t n)
{
	int len = pk_strlen(s);

	if (n < static_cast<uint64_t>(len))
		len = static_cast<int>(n);
	return pk_strncpy(pk_strnew(len), s, len);
}
