// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

bool
pk_isdigit(int c)
{
	return c >= '0' && c <= '9';
}
