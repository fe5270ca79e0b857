// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

bool
pk_is_suit(char c)
{
	return c == 'C' || c == 'D' || c == 'H' || c == 'S';
}
