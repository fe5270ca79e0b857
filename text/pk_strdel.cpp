// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include <stdlib.h>

#include "pk.h"

void
pk_strdel(char **sp)
{
	if (*sp == nullptr)
		return;
	free(*sp);
	*sp = nullptr;
}
