// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

/*
 * A card text, trimmed, is a rank (1 to 9, 10, J, Q, K, A) and a suit
 * letter. The first bad card text gets one diagnostic: the rank part
 * (every character before the last) when only it is wrong, the last
 * character when only it is wrong, the whole text as passed otherwise.
 */
bool
pk_is_valid(const char *const *av)
{
	for (int p = 1; p <= 5; p++) {
		char *t = pk_strtrim(av[p]);
		int len = pk_strlen(t);
		bool shape = len >= 2 && len <= 3 &&
		    (pk_isdigit(static_cast<signed char>(t[0])) || pk_is_rank(t[0]));
		bool bad_rank =
		    shape && ((len == 3 && (t[0] != '1' || t[1] != '0')) || t[0] == '0');
		bool bad_suit = shape && !pk_is_suit(t[len - 1]);

		if (!shape || (bad_rank && bad_suit)) {
			pk_printdiag("Invalid card: ", av[p]);
			return false;
		}
		if (bad_rank) {
			t[len - 1] = '\0';
			pk_printdiag("Invalid card rank: ", t);
			return false;
		}
		if (bad_suit) {
			pk_printdiag("Invalid card suit: ", t + len - 1);
			return false;
		}
	}
	return true;
}
