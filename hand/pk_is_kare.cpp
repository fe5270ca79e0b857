// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

bool
pk_is_kare(const int *ranks)
{
	const int *r = ranks;

	return (r[0] == r[1] && r[1] == r[2] && r[2] == r[3]) ||
	    (r[1] == r[2] && r[2] == r[3] && r[3] == r[4]);
}
