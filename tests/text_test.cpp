// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "capture.h"
#include "pk.h"

namespace {

// Null counts as an empty text. The byte 0xC8, negative where char is signed, is one byte like the
// others and does not end the count.
TEST(Strlen, CountsBytesBeforeTheTerminator)
{
	EXPECT_EQ(pk_strlen(nullptr), 0);
	EXPECT_EQ(pk_strlen(""), 0);
	EXPECT_EQ(pk_strlen("10H"), 3);
	EXPECT_EQ(pk_strlen("a\xc8z"), 3);
}

TEST(Isdigit, AcceptsOnlyTheTenDigits)
{
	// The range runs past both ends of a byte, so sign-extended bytes and values above 255 are
	// covered too; 48 to 57 are '0' to '9'.
	for (int c = -200; c < 300; c++)
		EXPECT_EQ(pk_isdigit(c), c >= 48 && c <= 57) << c;
	// 0xB0 is '0' (0x30) with the top bit set, and -80 as a signed char: it must not pass for a
	// digit.
	EXPECT_FALSE(pk_isdigit(static_cast<signed char>('\xb0')));
}

TEST(Whitespace, BothTestsAcceptExactlyTheSixCharacters)
{
	for (int b = 0; b < 256; b++) {
		char c = static_cast<char>(b);
		bool ws = b == 9 || b == 10 || b == 11 || b == 12 || b == 13 || b == 32;
		EXPECT_EQ(pk_is_space(c), ws ? 1 : 0) << b;
		EXPECT_EQ(pk_isspace(c), ws) << b;
	}
}

TEST(Atoi, ReadsOnlyTheLeadingDigits)
{
	// Unlike the C library's atoi, no space or sign is skipped, so " 10" and "+5" give 0. The
	// large values sit around INT_MAX / 10 = 214748364: 2147483648 goes over only when its last
	// digit is added, 2147483650 already when 214748365 is multiplied by ten, while 214748365
	// alone still fits and must come back unchanged.
	struct {
		const char *s;
		int v;
	} cases[] = {
	    {"10H", 10},
	    {"7D", 7},
	    {"007", 7},
	    {"H10", 0},
	    {"", 0},
	    {" 10", 0},
	    {"-5", 0},
	    {"+5", 0},
	    {"1X2", 1},
	    {"\xb1", 0},
	    {"2147483646", 2147483646},
	    {"2000000000", 2000000000},
	    {"2147483647", INT_MAX},
	    // Values past INT_MAX saturate instead of overflowing.
	    {"2147483648", INT_MAX},
	    {"2147483650", INT_MAX},
	    {"99999999999999999999", INT_MAX},
	    {"214748365", 214748365},
	};
	for (const auto &c : cases)
		EXPECT_EQ(pk_atoi(c.s), c.v) << '"' << c.s << '"';
}

TEST(Strcmp, SubtractsTheFirstDifferingSignedBytes)
{
	// The exact difference is expected, not just its sign: 'S' - 'H' is 83 - 72 = 11. A text that
	// ends first supplies its terminator as 0, so "10H" against "10" gives 72. 0xC8 counts as -56,
	// so against 'A' it gives -56 - 65 = -121, where unsigned bytes would give 135.
	struct {
		const char *a, *b;
		int v;
	} cases[] = {
	    {"AS", "AS", 0},
	    {"", "", 0},
	    {"AS", "AH", 11},
	    {"10H", "10", 72},
	    {"10", "10H", -72},
	    {"as", "AS", 32},
	    {"A", "", 65},
	    {"\xc8", "A", -121},
	    {"\xc8", "", -56},
	    {"A", "\xc8", 121},
	    {"AS\t", "AS\t", 0},
	    {"AS", " AS", 33},
	};
	for (const auto &c : cases)
		EXPECT_EQ(pk_strcmp(c.a, c.b), c.v) << '"' << c.a << "\" \"" << c.b << '"';
}

TEST(Strnew, GivesSizePlusOneZeroBytesOrNull)
{
	for (int size : {0, 3, 100}) {
		char *s = pk_strnew(size);
		ASSERT_NE(s, nullptr);
		// Both strings are built with an explicit length, so the comparison covers all size + 1
		// bytes instead of stopping at the first zero.
		EXPECT_EQ(std::string(s, static_cast<size_t>(size) + 1),
		    std::string(static_cast<size_t>(size) + 1, '\0'));
		pk_strdel(&s);
	}
	EXPECT_EQ(pk_strnew(-1), nullptr);
	EXPECT_EQ(pk_strnew(INT_MIN), nullptr);
}

TEST(Strncpy, CopiesUpToTheCountAndWritesNoTerminator)
{
	// A count of 5 stops after the two bytes of "ab" and, unlike the standard strncpy, pads
	// nothing. A negative count sets no bound, so the whole text is copied.
	struct {
		int n;
		const char *want;
	} cases[] = {{5, "abxxx"}, {2, "abxxx"}, {1, "axxxx"}, {0, "xxxxx"}, {-1, "abxxx"},
	    {INT_MIN, "abxxx"}};
	for (const auto &c : cases) {
		char dst[] = "xxxxx";
		EXPECT_EQ(pk_strncpy(dst, "ab", c.n), dst);
		EXPECT_STREQ(dst, c.want) << c.n;
	}
}

TEST(Strndup, CopiesTheShorterOfBoundAndText)
{
	// The bounds past 32 bits show that the count is not narrowed: cut to 32 bits, 0x100000002
	// would be 2 and give "10", and UINT64_MAX would be -1 as an int.
	struct {
		std::uint64_t n;
		const char *want;
	} cases[] = {{0, ""}, {2, "10"}, {3, "10H"}, {100, "10H"}, {UINT64_C(0x80000000), "10H"},
	    {UINT64_C(0x100000002), "10H"}, {UINT64_MAX, "10H"}};
	const char *src = "10H";
	for (const auto &c : cases) {
		char *d = pk_strndup(src, c.n);
		EXPECT_STREQ(d, c.want) << c.n;
		EXPECT_NE(d, src);
		pk_strdel(&d);
	}
}

TEST(Strtrim, RemovesOnlySurroundingWhitespaceIntoANewBlock)
{
	// Text of whitespace alone gives an empty string, not null. 0xA0 and 0x01 are no whitespace,
	// so they stay and stop the trimming: in "1 \x01" the space before the last byte is kept.
	struct {
		const char *in, *want;
	} cases[] = {
	    {" \t10H\n ", "10H"},
	    {"\v\f\r2H\r\f\v", "2H"},
	    {"A S", "A S"},
	    {"", ""},
	    {"   ", ""},
	    {"\t\n", ""},
	    {"\xa0X\xa0", "\xa0X\xa0"},
	    {" \xa0 ", "\xa0"},
	    {"1\t", "1"},
	    {"1 \x01", "1 \x01"},
	};
	for (const auto &c : cases) {
		std::string before = c.in;
		char *t = pk_strtrim(c.in);
		EXPECT_STREQ(t, c.want) << '"' << c.in << '"';
		EXPECT_NE(t, c.in);
		EXPECT_EQ(before, c.in);
		pk_strdel(&t);
	}
}

TEST(Strdel, ReleasesOnceAndLeavesNull)
{
	char *s = pk_strnew(4);
	// The pointer's address is passed, so that the call can clear the caller's own variable.
	pk_strdel(&s);
	EXPECT_EQ(s, nullptr);
	pk_strdel(&s); // a second call on the same pointer does nothing
	EXPECT_EQ(s, nullptr);
}

TEST(Print, WritesTheTextWholeToItsOwnDescriptor)
{
	struct {
		const char *s;
		std::string want;
	} cases[] = {{"", ""}, {nullptr, ""}, {"x", "x"}, {"a\nb", "a\nb"},
	    {"no newline", "no newline"}, {"\xc8\n", "\xc8\n"}};
	for (const auto &c : cases) {
		Outcome o = capture([&] {
			pk_printstr(c.s);
			return 0;
		});
		// The whole outcome is compared, so text that reached the other stream fails the case as
		// well.
		EXPECT_EQ(o, (Outcome{c.want, "", 0}));
		o = capture([&] {
			pk_printerr(c.s);
			return 0;
		});
		EXPECT_EQ(o, (Outcome{"", c.want, 0}));
	}
}

TEST(InsertionSort, OrdersByLengthStablyAndCountsExchanges)
{
	// The count is of exchanges of neighbours: in the second case "a" passes "ccc" and "dd", then
	// "bb" passes "ccc", which makes 3, and "dd" stays ahead of "bb" as their lengths are equal.
	// Null sorts as length 0, level with "".
	struct {
		std::vector<const char *> in, want;
		int swaps;
	} cases[] = {
	    {{"ccc", "a", "bb"}, {"a", "bb", "ccc"}, 2},
	    {{"dd", "ccc", "a", "bb"}, {"a", "dd", "bb", "ccc"}, 3},
	    {{"b", "a"}, {"b", "a"}, 0},
	    {{"x"}, {"x"}, 0},
	    {{"zz", nullptr, "", "y"}, {nullptr, "", "y", "zz"}, 3},
	};
	for (auto &c : cases) {
		std::vector<const char *> v = c.in;
		EXPECT_EQ(pk_insertion_sort(v.data(), static_cast<int>(v.size())), c.swaps);
		EXPECT_EQ(v, c.want);
	}
	const char *one[] = {"q", "p"};
	EXPECT_EQ(pk_insertion_sort(one, 0), 0);
	EXPECT_EQ(pk_insertion_sort(one, 1), 0);
	EXPECT_STREQ(one[0], "q");
}

// The UTF-16 text Windows passes as the UTF-8 bytes Linux passes: each
// length of encoding, a pair of surrogates, and every unit that is no
// character on its own.
TEST(Utf8, EncodesUtf16AsLinuxPassesTheSameText)
{
	// A pair stands for 0x10000 + (high - 0xD800) * 0x400 + (low - 0xDC00): 0xD83C, 0xDCA1 gives
	// 0x10000 + 0xF000 + 0xA1 = 0x1F0A1. The bytes EF BF BD are U+FFFD, expected once for each
	// lone surrogate, and the unit after it is still encoded in its own right.
	struct {
		std::vector<wchar_t> in;
		const char *want;
	} cases[] = {
	    {{}, ""},
	    {{L'1', L'0', L'H'}, "10H"},
	    // The least unit, which is no terminator.
	    {{0x01, L'H'}, "\x01H"},
	    {{0x7F, 0x80}, "\x7f\xc2\x80"},
	    {{0xE9, L'H'}, "\xc3\xa9H"},
	    {{0x7FF, 0x800}, "\xdf\xbf\xe0\xa0\x80"},
	    {{0xFF11, 0xFF10, L'H'}, "\xef\xbc\x91\xef\xbc\x90H"},
	    {{L'A', 0xFF28}, "A\xef\xbc\xa8"},
	    {{L'1', L'0', 0x2665}, "10\xe2\x99\xa5"},
	    {{0x3000, L'K', L'S'}, "\xe3\x80\x80KS"},
	    {{0xFFFF}, "\xef\xbf\xbf"},
	    // Each side of the surrogates: the last and the first unit that
	    // is a character of three bytes.
	    {{0xD7FF, 0xE000}, "\xed\x9f\xbf\xee\x80\x80"},
	    // U+10000, the first character of four bytes, from the lowest pair.
	    {{0xD800, 0xDC00}, "\xf0\x90\x80\x80"},
	    // U+1F0A1, the ace of spades, and U+10FFFF, the last character.
	    {{0xD83C, 0xDCA1}, "\xf0\x9f\x82\xa1"},
	    {{0xDBFF, 0xDFFF}, "\xf4\x8f\xbf\xbf"},
	    // A lone surrogate, high or low, at the end or before another unit.
	    {{L'A', 0xD83C}, "A\xef\xbf\xbd"},
	    {{0xD83C, L'S'}, "\xef\xbf\xbdS"},
	    {{0xD800, L'H'}, "\xef\xbf\xbdH"},
	    {{L'H', 0xDBFF}, "H\xef\xbf\xbd"},
	    {{0xDCA1, L'S'}, "\xef\xbf\xbdS"},
	    {{0xDCA1, 0xD83C}, "\xef\xbf\xbd\xef\xbf\xbd"},
	    // Two low surrogates are no pair either, whichever way round.
	    {{0xDC00, 0xDFFF}, "\xef\xbf\xbd\xef\xbf\xbd"},
	    {{0xDFFF, 0xDC00, L'H'}, "\xef\xbf\xbd\xef\xbf\xbdH"},
	    // Two high ones, then a pair.
	    {{0xD83C, 0xD83C, 0xDCA1}, "\xef\xbf\xbd\xf0\x9f\x82\xa1"},
	};
	for (auto &c : cases) {
		std::vector<wchar_t> w = c.in;
		// The table leaves the terminator out; with it added, the empty case is a single 0 and
		// gives an empty text.
		w.push_back(0);
		char *s = pk_utf8(w.data());
		EXPECT_STREQ(s, c.want) << testing::PrintToString(c.want);
		pk_strdel(&s);
	}
	// Only Linux's wider wchar_t holds these: none is a UTF-16 unit.
	if (sizeof(wchar_t) > 2) {
		// In a wchar_t of two bytes 0x10000 would become 0 and end the text at once, hence the
		// check of the size. Here it must give U+FFFD, not the four bytes of the character
		// U+10000.
		std::vector<wchar_t> w = {static_cast<wchar_t>(0x10000), L'H', -1, 0};
		char *s = pk_utf8(w.data());
		EXPECT_STREQ(s, "\xef\xbf\xbdH\xef\xbf\xbd");
		pk_strdel(&s);
	}
}

TEST(Utf8Argv, ConvertsEachArgumentAndEndsInNull)
{
	wchar_t a0[] = L"handix.exe", a1[] = {0xFF11, L'H', 0}, a2[] = L"";
	wchar_t *wargv[] = {a0, a1, a2, nullptr};
	char **av = pk_utf8_argv(3, wargv);
	EXPECT_STREQ(av[0], "handix.exe");
	EXPECT_STREQ(av[1], "\xef\xbc\x91H");
	EXPECT_STREQ(av[2], "");
	EXPECT_EQ(av[3], nullptr);
	// Each text is a block of its own and the array another, so the texts go first, while the
	// array still holds their pointers.
	for (int i = 0; i < 3; i++)
		pk_strdel(&av[i]);
	std::free(static_cast<void *>(av));
	// The same wargv with a smaller count: the count decides where the result ends, not the null
	// in wargv.
	char **one = pk_utf8_argv(1, wargv);
	EXPECT_STREQ(one[0], "handix.exe");
	EXPECT_EQ(one[1], nullptr);
	pk_strdel(&one[0]);
	std::free(static_cast<void *>(one));
	// Even no arguments give an array, whose one entry is the closing null, and the caller
	// releases it too.
	char **none = pk_utf8_argv(0, wargv);
	EXPECT_EQ(none[0], nullptr);
	std::free(static_cast<void *>(none));
}

} // namespace
