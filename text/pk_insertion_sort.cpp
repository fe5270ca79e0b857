// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include <limits.h>

#include "pk.h"

int
pk_insertion_sort(const char **v, int n)
{
	int swaps = 0;

	for (int i = 1; i < n; i++) {
		for (int j = i; j > 0 && pk_strlen(v[j - 1]) > pk_strlen(v[j]); j--) {
			const char *t = v[j - 1];
			v[j - 1] = v[j];
			v[j] = t;
			/* The count saturates at INT_MAX on an array that large. */
			if (swaps < INT_MAX)
				swaps++;
		}
	}
	return swaps;
}
