// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

bool
pk_is_rank(char c)
{
	return c == 'J' || c == 'Q' || c == 'K' || c == 'A';
}
