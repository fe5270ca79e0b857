// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

bool
pk_is_set(const int *ranks)
{
	for (int i = 0; i < 3; i++)
		if (ranks[i] == ranks[i + 1] && ranks[i + 1] == ranks[i + 2])
			return true;
	return false;
}
