// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

int
pk_pairs(const int *ranks)
{
	int n = 0;

	for (int i = 0; i < 4; i++)
		if (ranks[i] == ranks[i + 1])
			n++;
	return n;
}
