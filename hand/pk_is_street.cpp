// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

bool
pk_is_street(const int *ranks)
{
	int steps = 0;

	/* An ace is 1 or 14 as decoded; there is no wrap-around past the king. */
	for (int i = 0; i < 4; i++)
		if (ranks[i + 1] == ranks[i] + 1)
			steps++;
	return steps == 4;
}
