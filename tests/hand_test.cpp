// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "deck.h"
#include "capture.h"
#include "held.h"
#include "pk.h"
#include "verdicts.h"

namespace {

// Takes one hand through the whole chain: decode the ranks, decode the suits, sort both together,
// name the result. The return value is a std::string built before the Held ends, so it stays
// usable after the blocks are released.
std::string
classify(const char *const *av)
{
	// This has to stand before the first pk_ call, since a block allocated earlier would be
	// neither recorded nor released. A second live Held aborts the run, so a caller must not hold
	// one of its own.
	Held held;
	int *ranks = pk_to_int(av);
	char *suits = pk_to_char(av);
	pk_sort(ranks, suits);
	return pk_result(ranks, suits);
}

// The same for card texts. The Hand stays alive across the inner call, which reads the pointers
// from its argv().
std::string
classify(const std::vector<std::string> &cards)
{
	Hand h(cards);
	return classify(h.argv());
}

TEST(Evaluate, NamesEachHand)
{
	// Each row takes the full chain, and several repeat a hand in another card order to show that
	// the verdict does not depend on it. Duplicate cards are not rejected here: five aces without
	// a 2 all decode to 14 and are named four of a kind.
	struct {
		std::vector<std::string> cards;
		std::string line;
	} cases[] = {
	    {{"10H", "JH", "QH", "KH", "AH"}, verdict::royal_flush},
	    {{"AH", "KH", "QH", "JH", "10H"}, verdict::royal_flush},
	    {{" 10H", "JH", "QH\t", "\nKH\r", "AH "}, verdict::royal_flush},
	    // With a 2 in the hand the ace is low, before or after the 2.
	    {{"AH", "2H", "3H", "4H", "5H"}, verdict::straight_flush},
	    {{"5H", "4H", "3H", "2H", "AH"}, verdict::straight_flush},
	    {{"9S", "10S", "JS", "QS", "KS"}, verdict::straight_flush},
	    {{"AS", "2D", "3H", "4C", "5S"}, verdict::straight},
	    {{"AS", "5D", "4C", "3H", "2S"}, verdict::straight},
	    {{"10D", "JH", "QS", "KC", "AD"}, verdict::straight},
	    // No wrap-around past the king.
	    {{"KH", "AH", "2H", "3H", "4H"}, verdict::flush},
	    {{"KS", "AD", "2C", "3H", "4S"}, verdict::no_pair},
	    {{"QS", "KD", "AH", "2C", "3S"}, verdict::no_pair},
	    {{"AS", "KS", "QS", "JS", "9S"}, verdict::flush},
	    // Several aces with a 2 all count low.
	    {{"AS", "AD", "2C", "7H", "9S"}, verdict::one_pair},
	    {{"AS", "2D", "AH", "7C", "9S"}, verdict::one_pair},
	    {{"AS", "AD", "AH", "2C", "2D"}, verdict::full_house},
	    {{"AH", "AC", "AD", "AS", "2H"}, verdict::four_of_a_kind},
	    // Four of a kind wherever the fifth card stands.
	    {{"7S", "7D", "7H", "7C", "KS"}, verdict::four_of_a_kind},
	    {{"KS", "7S", "7D", "7H", "7C"}, verdict::four_of_a_kind},
	    {{"2S", "7S", "7D", "7H", "7C"}, verdict::four_of_a_kind},
	    {{"7S", "2S", "7D", "7H", "7C"}, verdict::four_of_a_kind},
	    {{"AH", " AH", "AC", "AD", "AS"}, verdict::four_of_a_kind},
	    {{"3S", "3D", "3H", "9C", "9S"}, verdict::full_house},
	    {{"9C", "9S", "3S", "3D", "3H"}, verdict::full_house},
	    {{"5S", "5D", "5H", "8C", "KS"}, verdict::three_of_a_kind},
	    {{"2S", "KD", "8H", "KC", "KS"}, verdict::three_of_a_kind},
	    {{"5S", "5D", "8H", "8C", "KS"}, verdict::two_pair},
	    {{"KS", "8C", "5S", "8H", "5D"}, verdict::two_pair},
	    {{"2H", "5H", "9H", "JH", "KH"}, verdict::flush},
	    {{"2C", "3D", "4H", "5S", "7C"}, verdict::no_pair},
	    // The digit 1 is a rank of its own, equal to a low ace.
	    {{"1H", "2D", "3C", "4S", "5H"}, verdict::straight},
	    {{"1H", "AS", "2D", "3C", "4S"}, verdict::one_pair},
	    {{"1H", "AS", "KD", "QC", "JH"}, verdict::no_pair},
	    {{"1H", "1D", "AS", "KD", "QC"}, verdict::one_pair},
	};
	for (const auto &c : cases) {
		std::string name;
		// The brackets make leading and trailing white space in a card visible in the failure
		// message.
		for (const auto &s : c.cards)
			name += "[" + s + "]";
		EXPECT_EQ(classify(c.cards), c.line) << name;
	}
}

// Checks decoding before any sort. An ace's rank depends on the whole hand: with 2C present AS
// gives 1, and with 3C in its place it gives 14.
TEST(Decode, RanksAndSuitsInArgumentOrder)
{
	struct {
		std::vector<std::string> cards;
		std::vector<int> ranks;
		std::string suits;
	} cases[] = {
	    {{"AS", "KD", "2C", "5H", "9S"}, {1, 13, 2, 5, 9}, "SDCHS"},
	    {{"AS", "KD", "3C", "5H", "9S"}, {14, 13, 3, 5, 9}, "SDCHS"},
	    {{"AS", "AD", "AH", "2C", "2D"}, {1, 1, 1, 2, 2}, "SDHCD"},
	    {{"2C", "AD", "QH", "JS", "AC"}, {2, 1, 12, 11, 1}, "CDHSC"},
	    {{" 10H", "1C\t", "\n9D", "JS", "QH"}, {10, 1, 9, 11, 12}, "HCDSH"},
	};
	for (const auto &c : cases) {
		Hand h(c.cards);
		std::vector<int> ranks;
		std::string suits;
		{
			// The inner scope ends the Held, which frees r and s, so both are copied into ranks
			// and suits first.
			Held held;
			int *r = pk_to_int(h.argv());
			char *s = pk_to_char(h.argv());
			ranks.assign(r, r + 5);
			// The length is given, so no terminator is needed after the five suits.
			suits.assign(s, 5);
		}
		EXPECT_EQ(ranks, c.ranks);
		EXPECT_EQ(suits, c.suits);
	}
}

TEST(Sort, AscendingStableAndSuitsTravelWithRanks)
{
	// The letters are tags that show where each rank went: 5a 3b 5c 3d 1e becomes 1e 3b 3d 5a 5c.
	// Swapping equal ranks would change "ebdac".
	int ranks[] = {5, 3, 5, 3, 1};
	char suits[] = {'a', 'b', 'c', 'd', 'e'};
	pk_sort(ranks, suits);
	EXPECT_EQ(std::vector<int>(ranks, ranks + 5), (std::vector<int>{1, 3, 3, 5, 5}));
	EXPECT_EQ(std::string(suits, 5), "ebdac");

	int desc[] = {14, 13, 12, 11, 10};
	char dsuits[] = {'S', 'H', 'D', 'C', 'S'};
	pk_sort(desc, dsuits);
	EXPECT_EQ(std::vector<int>(desc, desc + 5), (std::vector<int>{10, 11, 12, 13, 14}));
	EXPECT_EQ(std::string(dsuits, 5), "SCDHS");
}

TEST(Shape, CounterAndRankPredicatesOnOrderedHands)
{
	// The ranks are written in ascending order because the predicates are called without pk_sort.
	// The expected pairs value is the number of equal neighbours: 3 3 3 9 9 gives 2 + 1 = 3, the
	// same as four of a kind, so kare must tell them apart.
	struct {
		std::vector<int> r;
		int pairs;
		bool kare, set, street;
	} cases[] = {
	    {{9, 9, 9, 9, 9}, 4, true, true, false},
	    {{2, 7, 7, 7, 7}, 3, true, true, false},
	    {{7, 7, 7, 7, 13}, 3, true, true, false},
	    {{3, 3, 3, 9, 9}, 3, false, true, false},
	    {{3, 3, 9, 9, 9}, 3, false, true, false},
	    {{5, 5, 5, 8, 13}, 2, false, true, false},
	    {{2, 5, 5, 5, 8}, 2, false, true, false},
	    {{2, 8, 13, 13, 13}, 2, false, true, false},
	    {{5, 5, 8, 8, 13}, 2, false, false, false},
	    {{5, 8, 8, 13, 13}, 2, false, false, false},
	    {{2, 5, 8, 8, 13}, 1, false, false, false},
	    {{1, 2, 3, 4, 5}, 0, false, false, true},
	    {{10, 11, 12, 13, 14}, 0, false, false, true},
	    {{1, 2, 3, 4, 13}, 0, false, false, false},
	    {{2, 3, 4, 5, 7}, 0, false, false, false},
	};
	for (const auto &c : cases) {
		EXPECT_EQ(pk_pairs(c.r.data()), c.pairs) << testing::PrintToString(c.r);
		EXPECT_EQ(pk_is_kare(c.r.data()), c.kare) << testing::PrintToString(c.r);
		EXPECT_EQ(pk_is_set(c.r.data()), c.set) << testing::PrintToString(c.r);
		EXPECT_EQ(pk_is_street(c.r.data()), c.street) << testing::PrintToString(c.r);
	}
	// The odd suit is tried last, first and in the middle.
	EXPECT_TRUE(pk_is_flesh("HHHHH"));
	EXPECT_FALSE(pk_is_flesh("HHHHS"));
	EXPECT_FALSE(pk_is_flesh("SHHHH"));
	EXPECT_FALSE(pk_is_flesh("HHSHH"));
}

// Every hand of the 52-card deck, through decoding, ordering and
// classification, against the standard frequency table of poker.
TEST(Deck, EveryHandReproducesThePokerFrequencies)
{
	// A verdict text outside the table below would add a key of its own and fail the comparison.
	std::map<std::string, long> count;
	for_each_hand([&](const char *const *av) { count[classify(av)]++; });
	// The classes exclude each other and add up to 2,598,960. Straight flushes are 9 top ranks in
	// 4 suits, 36, with the 4 royal ones counted apart.
	std::map<std::string, long> want = {
	    {verdict::royal_flush, 4},
	    {verdict::straight_flush, 36},
	    {verdict::four_of_a_kind, 624},
	    {verdict::full_house, 3744},
	    {verdict::flush, 5108},
	    {verdict::straight, 10200},
	    {verdict::three_of_a_kind, 54912},
	    {verdict::two_pair, 123552},
	    {verdict::one_pair, 1098240},
	    {verdict::no_pair, 1302540},
	};
	EXPECT_EQ(count, want);
}

} // namespace
