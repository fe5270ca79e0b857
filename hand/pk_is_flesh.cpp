// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

bool
pk_is_flesh(const char *suits)
{
	int same = 0;

	for (int i = 0; i < 4; i++)
		if (suits[i + 1] == suits[i])
			same++;
	return same == 4;
}
