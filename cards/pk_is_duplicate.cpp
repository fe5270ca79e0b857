// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

bool
pk_is_duplicate(const char *const *av)
{
	/* Texts as passed, in command-line order: " AS" and "AS" differ. */
	for (int p = 1; p <= 4; p++) {
		for (int q = p + 1; q <= 5; q++) {
			if (pk_strcmp(av[p], av[q]) == 0) {
				pk_printdiag("Duplicate cards: ", av[p]);
				return true;
			}
		}
	}
	return false;
}
