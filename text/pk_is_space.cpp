// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

int
pk_is_space(char c)
{
	signed char sc = static_cast<signed char>(c);

	return sc == ' ' || (sc >= '\t' && sc <= '\r') ? 1 : 0;
}
