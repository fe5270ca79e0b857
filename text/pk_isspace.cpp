// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

bool
pk_isspace(char c)
{
	signed char sc = static_cast<signed char>(c);

	return sc == ' ' || (sc >= '\t' && sc <= '\r');
}
