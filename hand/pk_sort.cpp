// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

void
pk_sort(int *ranks, char *suits)
{
	for (int i = 1; i < 5; i++) {
		/* Strictly greater only: equal ranks keep their argument order. */
		for (int j = i; j > 0 && ranks[j - 1] > ranks[j]; j--) {
			int r = ranks[j - 1];
			ranks[j - 1] = ranks[j];
			ranks[j] = r;
			char s = suits[j - 1];
			suits[j - 1] = suits[j];
			suits[j] = s;
		}
	}
}
