// The lines the program writes, as the suites and the fuzzer expect them:
// the category of an accepted hand, strongest first, and the diagnostics.
// A diagnostic about a card is its prefix here, the card text as written
// (a line feed in it as \n) and a line feed.
#ifndef HANDIX_TESTS_VERDICTS_H
#define HANDIX_TESTS_VERDICTS_H

#include <string>
#include <vector>

namespace verdict {

inline const std::string royal_flush = "Royal flush\n";
inline const std::string straight_flush = "Straight flush\n";
inline const std::string four_of_a_kind = "Four of a kind\n";
inline const std::string full_house = "Full house\n";
inline const std::string flush = "Flush\n";
inline const std::string straight = "Straight\n";
inline const std::string three_of_a_kind = "Three of a kind\n";
inline const std::string two_pair = "Two pair\n";
inline const std::string one_pair = "One pair\n";
inline const std::string no_pair = "No pair\n";

inline const std::vector<std::string> categories = {royal_flush, straight_flush, four_of_a_kind,
    full_house, flush, straight, three_of_a_kind, two_pair, one_pair, no_pair};

} // namespace verdict

namespace diagnostic {

inline const std::string usage = "usage: ./handix [card1] [card3] [card3] [card4] [card5]\n";
inline const std::string invalid_card = "Invalid card: ";
inline const std::string invalid_rank = "Invalid card rank: ";
inline const std::string invalid_suit = "Invalid card suit: ";
inline const std::string duplicate = "Duplicate cards: ";
inline const std::string memory_exhausted = "handix: memory exhausted\n";
inline const std::string write_error = "handix: write error\n";

} // namespace diagnostic

#endif
