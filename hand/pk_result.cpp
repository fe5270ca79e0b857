// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

// Needs ranks ascending, as pk_sort leaves them: the helpers compare neighbours only.
const char *
pk_result(const int *ranks, const char *suits)
{
	bool street = pk_is_street(ranks);
	bool flush = pk_is_flesh(suits);
	int pairs = pk_pairs(ranks);

	if (street && flush)
		return ranks[0] == 10 ? "Royal flush\n" : "Straight flush\n";
	if (pk_is_kare(ranks))
		return "Four of a kind\n";
	// 7 7 7 7 13 also has three equal neighbours, so four of a kind must be ruled out first.
	if (pairs == 3)
		return "Full house\n";
	if (flush)
		return "Flush\n";
	if (street)
		return "Straight\n";
	if (pk_is_set(ranks))
		return "Three of a kind\n";
	if (pairs == 2)
		return "Two pair\n";
	if (pairs == 1)
		return "One pair\n";
	return "No pair\n";
}
