// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "card_rules.h"
#include "capture.h"
#include "held.h"
#include "pk.h"
#include "verdicts.h"

namespace {

// Status is 1 for a valid hand and 0 for a rejected one, the reverse of the usual exit code sense.
Outcome
validate(const Hand &h)
{
	return capture([&] {
		Held held;
		return pk_is_valid(h.argv()) ? 1 : 0;
	});
}

TEST(CharacterClasses, FaceAndSuitLettersOnly)
{
	for (int b = 0; b < 256; b++) {
		char c = static_cast<char>(b);
		EXPECT_EQ(pk_is_rank(c), c == 'J' || c == 'Q' || c == 'K' || c == 'A') << b;
		EXPECT_EQ(pk_is_suit(c), c == 'C' || c == 'D' || c == 'H' || c == 'S') << b;
	}
}

// Every text of length 0 to 3 over an alphabet holding a member of each
// character class, wrapped in whitespace, against the rules by shape.
TEST(Validate, EveryShortTextMatchesTheRulesByShape)
{
	// The last character is a byte outside ASCII, negative where char is signed.
	const std::string alphabet = "0123456789JQKACDHSXha \t\xc8";
	const std::vector<std::pair<std::string, std::string>> wraps = {
	    {"", ""}, {" ", ""}, {"", "\t"}, {"\n\v", "\f\r "}};
	std::vector<std::string> inner = {""};
	// Each round extends only the texts of the round before, from index from up to to. Indices
	// stay good while push_back grows the vector, where iterators would not.
	for (size_t len = 1, from = 0; len <= 3; len++) {
		size_t to = inner.size();
		for (size_t i = from; i < to; i++)
			for (char c : alphabet)
				inner.push_back(inner[i] + c);
		from = to;
	}
	int checked = 0, valid = 0;
	for (const auto &s : inner) {
		// Whitespace at either end would be trimmed: those are the wrapped cases.
		if (!s.empty() &&
		    (s.front() == ' ' || s.front() == '\t' || s.back() == ' ' || s.back() == '\t'))
			continue;
		for (const auto &w : wraps) {
			std::string card = w.first + s + w.second;
			Hand h({card, "2H", "3D", "4C", "5S"});
			std::string want = expected_diagnostic(card);
			Outcome o = validate(h);
			ASSERT_EQ(o, (Outcome{"", want, want.empty() ? 1 : 0}))
			    << testing::PrintToString(card);
			EXPECT_EQ(h.cards[0], card);
			checked++;
			valid += want.empty();
		}
	}
	// 56 valid forms, each under every wrapping.
	EXPECT_EQ(valid, 56 * 4);
	// Of the 14425 texts made from 24 characters, 12123 survive the skip, which gives 48492 checks
	// under four wrappings.
	EXPECT_GT(checked, 40000);
}

TEST(Validate, LeavesTheCardTextsAsPassed)
{
	// "00H", "AHH" and "1 H" have only a wrong rank, the case where pk_is_valid cuts its trimmed
	// text short with a NUL. That write must not reach the caller's string.
	for (const char *card : {"00H", "AHH", "1 H", " 2X ", "10h", "AS\t"}) {
		Hand h({card, " AS", "AS", "2H\n", "3D"});
		validate(h);
		EXPECT_STREQ(h.argv()[1], card);
		EXPECT_STREQ(h.argv()[2], " AS");
		EXPECT_STREQ(h.argv()[4], "2H\n");
	}
}

TEST(Validate, RepeatsAreLeftToTheDuplicateCheck)
{
	Hand h({"AS", "AS", "2H", "3D", "4C"});
	EXPECT_EQ(validate(h), (Outcome{"", "", 1}));
}

TEST(Duplicate, ReportsTheEarliestRepeatedTextAsPassed)
{
	// The position of the first copy decides, not how soon the second follows: in KD 7C 7C 2H KD
	// the first card is compared with all later ones before 7C is tried, so KD is reported.
	struct {
		std::vector<std::string> cards;
		std::string err;
	} cases[] = {
	    {{"2H", "3D", "5S", "9C", "KD"}, ""},
	    {{"AS", "2H", "3D", "4C", "AS"}, diagnostic::duplicate + "AS\n"},
	    {{"2H", "3D", "4C", "AS", "AS"}, diagnostic::duplicate + "AS\n"},
	    {{"2H", "7C", "3D", "7C", "7C"}, diagnostic::duplicate + "7C\n"},
	    {{"KD", "7C", "7C", "2H", "KD"}, diagnostic::duplicate + "KD\n"},
	    {{"2H", "7C", "KD", "7C", "KD"}, diagnostic::duplicate + "7C\n"},
	    {{"KD", "2H", "2H", "KD", "5C"}, diagnostic::duplicate + "KD\n"},
	    {{"AS", " AS", "AS ", "\tAS", "2H"}, ""},
	    {{"AS", " AS", "AS ", "\tAS", "AS\n"}, ""},
	    {{"AS\t", "2H", "AS\t", "3D", "4C"}, diagnostic::duplicate + "AS\t\n"},
	    {{"AS\n", "2H", "3D", "4C", "AS\n"}, diagnostic::duplicate + "AS\\n\n"},
	    {{"as", "AS", "aS", "As", "AS"}, diagnostic::duplicate + "AS\n"},
	};
	for (const auto &c : cases) {
		Hand h(c.cards);
		Outcome o = capture([&] {
			Held held;
			return pk_is_duplicate(h.argv()) ? 1 : 0;
		});
		// Here status 1 means a repeat was found, so it goes with a diagnostic, unlike in
		// validate.
		EXPECT_EQ(o, (Outcome{"", c.err, c.err.empty() ? 0 : 1}))
		    << testing::PrintToString(c.cards);
	}
}

TEST(Printdiag, OneLineWhateverTheDetail)
{
	// A detail that already holds a backslash and an n passes unchanged, so it prints the same as
	// a real line feed. An empty detail still gives the prefix and the line end.
	struct {
		const char *detail, *want;
	} cases[] = {
	    {"", "P: \n"},
	    {"AS\t", "P: AS\t\n"},
	    {"\n", "P: \\n\n"},
	    {"a\nb\n\nc", "P: a\\nb\\n\\nc\n"},
	    {"\\n", "P: \\n\n"},
	};
	for (const auto &c : cases) {
		Outcome o = capture([&] {
			Held held;
			pk_printdiag("P: ", c.detail);
			return 0;
		});
		EXPECT_EQ(o, (Outcome{"", c.want, 0})) << testing::PrintToString(c.detail);
	}
}

} // namespace
