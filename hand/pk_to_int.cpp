// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

int *
pk_to_int(const char *const *av)
{
	int *ranks = static_cast<int *>(pk_alloc(5 * sizeof(int)));
	bool ace14[5] = {false, false, false, false, false};
	bool low_ace = false;

	for (int k = 0; k < 5; k++) {
		char *t = pk_strtrim(av[k + 1]);
		switch (t[0]) {
		case 'J':
			ranks[k] = 11;
			break;
		case 'Q':
			ranks[k] = 12;
			break;
		case 'K':
			ranks[k] = 13;
			break;
		case 'A':
			ranks[k] = low_ace ? 1 : 14;
			ace14[k] = !low_ace;
			break;
		default:
			ranks[k] = pk_atoi(t);
			break;
		}
		/* An ace counts low in a hand that holds a 2, wherever it stands. */
		if (ranks[k] == 2) {
			low_ace = true;
			for (int i = 0; i < k; i++)
				if (ace14[i])
					ranks[i] = 1;
		}
	}
	return ranks;
}
