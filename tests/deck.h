// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

// Every five-card hand of the 52-card deck (ranks 2 to 10, J, Q, K, A in
// four suits), as the argument vector the program would be given.
#ifndef HANDIX_TESTS_DECK_H
#define HANDIX_TESTS_DECK_H

#include <string>
#include <vector>

// Calls f(av) for each of the 2,598,960 hands; av[0] is the program's name.
template <typename F>
void
for_each_hand(F f)
{
	static const char *const ranks[] = {
	    "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
	std::vector<std::string> deck;
	for (const char *r : ranks)
		for (const char *s : {"C", "D", "H", "S"})
			deck.push_back(std::string(r) + s);

	const char *av[7] = {"handix", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
	for (size_t a = 0; a < 52; a++)
		for (size_t b = a + 1; b < 52; b++)
			for (size_t c = b + 1; c < 52; c++)
				for (size_t d = c + 1; d < 52; d++)
					for (size_t e = d + 1; e < 52; e++) {
						av[1] = deck[a].c_str();
						av[2] = deck[b].c_str();
						av[3] = deck[c].c_str();
						av[4] = deck[d].c_str();
						av[5] = deck[e].c_str();
						f(static_cast<const char *const *>(av));
					}
}

#endif
