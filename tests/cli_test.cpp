// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "card_rules.h"
#include "harness.h"
#include "verdicts.h"

namespace {

// Whether a text is valid UTF-8: each character in its shortest form, no
// surrogate, none past U+10FFFF. A Windows command line holds UTF-16 text,
// so only such a text reaches a Windows program as the same bytes.
bool
is_utf8(const std::string &s)
{
	for (std::size_t i = 0; i < s.size();) {
		auto b = static_cast<unsigned char>(s[i]);
		std::size_t n = 0;
		if (b < 0x80)
			n = 1;
		else if (b >= 0xC2 && b <= 0xDF)
			n = 2;
		else if (b >= 0xE0 && b <= 0xEF)
			n = 3;
		else if (b >= 0xF0 && b <= 0xF4)
			n = 4;
		if (n == 0 || i + n > s.size())
			return false;
		unsigned long c = n == 1 ? b : b & (0x7F >> n);
		for (std::size_t k = 1; k < n; k++) {
			auto t = static_cast<unsigned char>(s[i + k]);
			if ((t & 0xC0) != 0x80)
				return false;
			c = (c << 6) | (t & 0x3F);
		}
		if ((n == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) ||
		    (n == 4 && (c < 0x10000 || c > 0x10FFFF)))
			return false;
		i += n;
	}
	return true;
}

const char *const code_page = "a Windows command line holds text: bytes that are not UTF-8 have no "
			      "form there";

struct Case {
	std::vector<std::string> args;
	Outcome want;
};

void
check(const std::vector<Case> &cases)
{
	for (const auto &c : cases) {
		std::string name;
		for (const auto &s : c.args)
			name += "[" + s + "]";
		Outcome o = run_handix(c.args);
		EXPECT_EQ(o.out, c.want.out) << name;
		EXPECT_EQ(o.err, c.want.err) << name;
		EXPECT_EQ(o.status, c.want.status) << name;
	}
}

TEST(Cli, WrongCountGivesOnlyTheUsageLine)
{
	check({
	    {{}, {"", diagnostic::usage, 0}},
	    {{"2H"}, {"", diagnostic::usage, 0}},
	    {{"2H", "3D", "4C", "5S"}, {"", diagnostic::usage, 0}},
	    {{"2H", "3D", "4C", "5S", "7H", "9C"}, {"", diagnostic::usage, 0}},
	    {{"XX", "0H", "", "AS", "AS", "AS"}, {"", diagnostic::usage, 0}},
	    {{"ZZ", "AS", "AS", "AS"}, {"", diagnostic::usage, 0}},
	});
}

TEST(Cli, AcceptedHandGivesOnlyItsCategoryLine)
{
	check({
	    {{"10H", "JH", "QH", "KH", "AH"}, {verdict::royal_flush, "", 0}},
	    {{"5H", "4H", "3H", "2H", "AH"}, {verdict::straight_flush, "", 0}},
	    {{"7S", "7D", "7H", "7C", "KS"}, {verdict::four_of_a_kind, "", 0}},
	    {{"3S", "3D", "3H", "9C", "9S"}, {verdict::full_house, "", 0}},
	    {{"2H", "5H", "9H", "JH", "KH"}, {verdict::flush, "", 0}},
	    {{"AS", "2D", "3H", "4C", "5S"}, {verdict::straight, "", 0}},
	    {{"5S", "5D", "5H", "8C", "KS"}, {verdict::three_of_a_kind, "", 0}},
	    {{"KS", "8C", "5S", "8H", "5D"}, {verdict::two_pair, "", 0}},
	    {{"AS", "AD", "2C", "7H", "9S"}, {verdict::one_pair, "", 0}},
	    {{"1H", "AS", "KD", "QC", "JH"}, {verdict::no_pair, "", 0}},
	    {{" 10H", "JH\t", "\nQH", "KH", "AH "}, {verdict::royal_flush, "", 0}},
	});
}

// Each card text at position 1, followed by four valid ones.
TEST(Cli, FirstCardTextIsCheckedExactly)
{
	const std::string &card = diagnostic::invalid_card, &rank = diagnostic::invalid_rank,
			  &suit = diagnostic::invalid_suit;
	struct {
		std::string card, err;
	} cases[] = {
	    {"2H", ""},
	    {"9S", ""},
	    {"AH", ""},
	    {"JD", ""},
	    {"QC", ""},
	    {"KS", ""},
	    {"10H", ""},
	    {"10C", ""},
	    {"10D", ""},
	    {"10S", ""},
	    {"1H", ""},
	    {"1C", ""},
	    {" AH", ""},
	    {"AH ", ""},
	    {" 10H ", ""},
	    {"\t2H\n", ""},
	    {"10h", suit + "h\n"},
	    {"Ah", suit + "h\n"},
	    {"2X", suit + "X\n"},
	    {"1X", suit + "X\n"},
	    {"9X", suit + "X\n"},
	    {"10", suit + "0\n"},
	    {"100", suit + "0\n"},
	    {"10X", suit + "X\n"},
	    {"0H", rank + "0\n"},
	    {"00H", rank + "00\n"},
	    {"01H", rank + "01\n"},
	    {"11H", rank + "11\n"},
	    {"19H", rank + "19\n"},
	    {"20H", rank + "20\n"},
	    {"90H", rank + "90\n"},
	    {"1OH", rank + "1O\n"},
	    {"A0H", rank + "A0\n"},
	    {"J0H", rank + "J0\n"},
	    {"AHH", rank + "AH\n"},
	    {"2HH", rank + "2H\n"},
	    {"22H", rank + "22\n"},
	    {"AAH", rank + "AA\n"},
	    {"0AH", rank + "0A\n"},
	    {"1 H", rank + "1 \n"},
	    {"A H", rank + "A \n"},
	    {"XH", card + "XH\n"},
	    {"ah", card + "ah\n"},
	    {"aH", card + "aH\n"},
	    {"0X", card + "0X\n"},
	    {"0h", card + "0h\n"},
	    {"00", card + "00\n"},
	    {"A0X", card + "A0X\n"},
	    {"00X", card + "00X\n"},
	    {"JDX", card + "JDX\n"},
	    {"2", card + "2\n"},
	    {"H", card + "H\n"},
	    {"0", card + "0\n"},
	    {"1", card + "1\n"},
	    {"10HH", card + "10HH\n"},
	    {"10 H", card + "10 H\n"},
	    {" XH", card + " XH\n"},
	    {"1\t", card + "1\t\n"},
	    {"", card + "\n"},
	    {"   ", card + "   \n"},
	    {"\xc3\xa9H", card + "\xc3\xa9H\n"},
	    {"2\xc3\xa9", card + "2\xc3\xa9\n"},
	    // A line feed inside an echoed text is written as \n: one line.
	    {"X\nH", card + "X\\nH\n"},
	    {" XH\n", card + " XH\\n\n"},
	    {"1\nH", rank + "1\\n\n"},
	};
	for (const auto &c : cases) {
		if (windows_program() && !is_utf8(c.card)) {
			std::printf("left out: %s: %s\n", testing::PrintToString(c.card).c_str(),
			    code_page);
			continue;
		}
		Outcome o = run_handix({c.card, "3D", "4C", "5S", "8H"});
		Outcome want =
		    c.err.empty() ? Outcome{verdict::no_pair, "", 0} : Outcome{"", c.err, 0};
		EXPECT_EQ(o, want) << testing::PrintToString(c.card);
	}
}

// Text outside ASCII is never part of a card, wherever it stands: as a
// rank, as a suit, or around the card in place of whitespace. Each is
// echoed as the bytes it was passed in, on Windows too, and at the first
// and the last position alike.
TEST(Cli, TextOutsideAsciiIsNeverACard)
{
	// Full-width digits and letters, suit symbols, accented letters,
	// combining marks, no-break, ideographic and zero-width spaces, the
	// playing-card ace of spades and an emoji, the replacement character.
	const std::vector<std::string> texts = {"\uFF11\uFF10H", "\uFF21H", "A\uFF28", "10\u2665",
	    "A\u2660", "K\u2666", "Q\u2663", "10\u2661", "\u00C1S", "2\u00E9", "\u00E9H",
	    "A\u0301H", "AH\u0301", "\u00A0AH", "AH\u00A0", "\u300010H", "10H\u3000", "\U0001F0A1",
	    "A\U0001F0A1", "10H\U0001F642", "\u200BKS", "\uFFFDH"};
	for (const auto &t : texts) {
		const Outcome want{"", diagnostic::invalid_card + t + "\n", 0};
		EXPECT_EQ(run_handix({t, "JH", "QH", "KH", "AH"}), want) << t;
		EXPECT_EQ(run_handix({"10H", "JH", "QH", "KH", t}), want) << t;
	}
	// The count is checked before any text.
	EXPECT_EQ(run_handix({"\uFF11\uFF10H", "JH", "QH", "KH", "AH", "\u2665"}),
	    (Outcome{"", diagnostic::usage, 0}));
}

TEST(Cli, OnlyTheFirstBadCardIsReported)
{
	check({
	    {{"2H", "XH", "0H", "3D", "4C"}, {"", diagnostic::invalid_card + "XH\n", 0}},
	    {{"2H", "3D", "4C", "5S", "XX"}, {"", diagnostic::invalid_card + "XX\n", 0}},
	    {{"2H", "3D", "4C", "5S", "9h"}, {"", diagnostic::invalid_suit + "h\n", 0}},
	    {{"2H", "3D", "0S", "5X", "9h"}, {"", diagnostic::invalid_rank + "0\n", 0}},
	});
}

TEST(Cli, RepeatedCardTextIsRejected)
{
	const std::string &dup = diagnostic::duplicate;
	check({
	    {{"AS", "KD", "2C", "9H", "AS"}, {"", dup + "AS\n", 0}},
	    {{"2H", "3D", "4C", "AS", "AS"}, {"", dup + "AS\n", 0}},
	    {{"2H", "7C", "3D", "7C", "7C"}, {"", dup + "7C\n", 0}},
	    {{"KD", "7C", "7C", "2H", "KD"}, {"", dup + "KD\n", 0}},
	    {{"2H", "7C", "KD", "7C", "KD"}, {"", dup + "7C\n", 0}},
	    {{"KD", "2H", "2H", "KD", "5C"}, {"", dup + "KD\n", 0}},
	    {{"AS\t", "2H", "3D", "4C", "AS\t"}, {"", dup + "AS\t\n", 0}},
	    // Texts that differ only in surrounding whitespace are different cards.
	    {{"AS", " AS", "2H", "3D", "4C"}, {verdict::one_pair, "", 0}},
	    {{"AH", " AH", "AC", "AD", "AS"}, {verdict::four_of_a_kind, "", 0}},
	});
}

TEST(Cli, FirstRejectingStageEndsTheRun)
{
	check({
	    {{"AS", "AS", "ZZ", "2H", "3D"}, {"", diagnostic::invalid_card + "ZZ\n", 0}},
	    {{"AS", "AS", "2H", "3D", "1h"}, {"", diagnostic::invalid_suit + "h\n", 0}},
	    {{"KD", "KD", "KD", "KD", "KD"}, {"", diagnostic::duplicate + "KD\n", 0}},
	    {{"AS", "AS", "AS", "AS"}, {"", diagnostic::usage, 0}},
	    {{"ZZ", "AS", "AS", "2H", "3D", "4C"}, {"", diagnostic::usage, 0}},
	});
}

// The write calls of one run to standard output and standard error, as
// strace saw them: descriptor and bytes.
using Writes = std::vector<std::pair<int, std::string>>;

Writes
traced_writes(const std::vector<std::string> &args, Outcome &o, const Streams &streams = {})
{
	char log[] = "/tmp/handix-writes-XXXXXX";
	int fd = mkstemp(log);
	close(fd);
	// Under an emulator strace traces the emulator, whose write calls are
	// the program's.
	std::vector<std::string> a = {
	    "-qq", "-xx", "-s", "4096", "-e", "trace=write", "-e", "signal=none", "-o", log};
	std::vector<std::string> cl = command_line(program(), args);
	a.insert(a.end(), cl.begin(), cl.end());
	o = run(STRACE_PATH, a, {}, streams);
	std::ifstream in(log);
	std::stringstream text;
	text << in.rdbuf();
	unlink(log);
	Writes w;
	const std::regex call(R"re(write\((\d+), "((?:\\x[0-9a-f]{2})*)", (\d+)\))re");
	std::string all = text.str();
	for (std::sregex_iterator i(all.begin(), all.end(), call), end; i != end; ++i) {
		std::string hex = (*i)[2], bytes;
		for (size_t k = 0; k + 4 <= hex.size(); k += 4)
			bytes += static_cast<char>(std::stoi(hex.substr(k + 2, 2), nullptr, 16));
		EXPECT_EQ(std::stoul((*i)[3]), bytes.size());
		// A coverage build also writes its data files at exit.
		int to = std::stoi((*i)[1]);
		if (to == 1 || to == 2)
			w.emplace_back(to, bytes);
	}
	EXPECT_FALSE(all.empty()) << "strace traced nothing";
	return w;
}

// One write call per text, an empty text included: a diagnostic is always
// three calls, prefix, detail and line feed; a category line is one.
// The cases of the suite Linux rest on what only Linux has; a Windows tree
// does not run them. Here: strace traces wine, not the write calls of the
// Windows exe.
TEST(Linux, EachTextIsOneWriteCall)
{
	struct {
		std::vector<std::string> args;
		Writes want;
	} cases[] = {
	    {{"10H", "JH", "QH", "KH", "AH"}, {{1, verdict::royal_flush}}},
	    {{}, {{2, diagnostic::usage}}},
	    {{"", "2H", "3D", "4C", "5S"}, {{2, diagnostic::invalid_card}, {2, ""}, {2, "\n"}}},
	    {{"1 H", "2H", "3D", "4C", "5S"},
		{{2, diagnostic::invalid_rank}, {2, "1 "}, {2, "\n"}}},
	    {{"2h", "2H", "3D", "4C", "5S"}, {{2, diagnostic::invalid_suit}, {2, "h"}, {2, "\n"}}},
	    {{"AS\n", "2H", "3D", "4C", "AS\n"},
		{{2, diagnostic::duplicate}, {2, "AS\\n"}, {2, "\n"}}},
	};
	for (const auto &c : cases) {
		Outcome o;
		Writes w = traced_writes(c.args, o);
		EXPECT_EQ(w, c.want) << testing::PrintToString(c.args);
		EXPECT_EQ(o.status, 0) << testing::PrintToString(c.args);
	}
}

// Sets HANDIX_EMULATOR for one scope and then puts back what was there.
struct EmulatorSetting {
	bool had = false;
	std::string old;

	explicit EmulatorSetting(const char *value)
	{
		const char *e = std::getenv("HANDIX_EMULATOR");
		had = e != nullptr;
		if (had)
			old = e;
		if (value != nullptr)
			setenv("HANDIX_EMULATOR", value, 1);
		else
			unsetenv("HANDIX_EMULATOR");
	}
	~EmulatorSetting()
	{
		if (had)
			setenv("HANDIX_EMULATOR", old.c_str(), 1);
		else
			unsetenv("HANDIX_EMULATOR");
	}
	EmulatorSetting(const EmulatorSetting &) = delete;
	EmulatorSetting &operator=(const EmulatorSetting &) = delete;
};

// A run of the program starts the emulator HANDIX_EMULATOR names, with the
// program and its arguments after it; unset or empty, the program itself.
TEST(Harness, EmulatorStartsTheProgram)
{
	const std::vector<std::string> args = {"10H", "JH"};
	const struct {
		const char *emulator;
		std::vector<std::string> want;
	} cases[] = {
	    {nullptr, {"/p/handix", "10H", "JH"}},
	    {"", {"/p/handix", "10H", "JH"}},
	    {"/usr/bin/qemu-x", {"/usr/bin/qemu-x", "/p/handix", "10H", "JH"}},
	};
	for (const auto &c : cases) {
		EmulatorSetting e(c.emulator);
		EXPECT_EQ(command_line("/p/handix", args), c.want)
		    << (c.emulator != nullptr ? c.emulator : "unset");
	}

	// echo stands in for an emulator: what it prints is its command line.
	EmulatorSetting e("/bin/echo");
	const std::string line = program() + " 10H JH\n";
	EXPECT_EQ(run_handix(args), (Outcome{line, "", 0}));
	EXPECT_EQ(run_program(failing_alloc_program(), args),
	    (Outcome{failing_alloc_program() + " 10H JH\n", "", 0}));
	Outcome o;
	EXPECT_EQ(traced_writes(args, o), (Writes{{1, line}}));
	EXPECT_EQ(o, (Outcome{line, "", 0}));
}

// Wine's own failures, and only they, are what a run under wine is made
// again for: the program's own lines and statuses never are.
TEST(Harness, OnlyWinesOwnFailureIsRunAgain)
{
	const std::string wine_says =
	    "Application could not be started, or no application "
	    "associated with the file.\nShellExecuteEx failed: Internal error.\n";
	const struct {
		Outcome o;
		bool failure;
	} outcomes[] = {
	    {{"", "", 1}, true},
	    {{wine_says, "", 1}, true},
	    {{"", "", 0}, false},
	    {{"", "", 2}, false},
	    {{"", diagnostic::write_error, 1}, false},
	    {{wine_says, "x", 1}, false},
	    {{"Royal flush\n", "", 1}, false},
	    {{"x" + wine_says, "", 1}, false},
	    {{"Royal flush\n", "wine: Unhandled page fault on read access\n", 0}, true},
	    {{"", "x\nwine: could not load kernel32.dll, status c0000135\n", 1}, true},
	    {{"", "wine client error:0: recvmsg: Connection reset by peer\n", 1}, true},
	    {{"Royal flush\n", "Inconsistency detected by ld.so: dl-fini.c: 90: _dl_fini: x\n",
		 127},
		true},
	    {{"", "Invalid card: wine client error:\n", 0}, false},
	    {{"", "Invalid card: wine: x\n", 0}, false},
	    {{"", "Invalid card: x\\nwine: x\n", 0}, false},
	    {{"", "Invalid card: Inconsistency detected by ld.so: dl-fini.c\n", 0}, false},
	};
	for (const auto &c : outcomes)
		EXPECT_EQ(wine_failure(c.o), c.failure) << c.o;
}

const Outcome write_error{"", diagnostic::write_error, 1};

// One hand of each outcome and what it gives when its writes succeed.
const struct {
	std::vector<std::string> args;
	Outcome normal;
} each_outcome[] = {
    {{"10H", "JH", "QH", "KH", "AH"}, {verdict::royal_flush, "", 0}},
    {{}, {"", diagnostic::usage, 0}},
    {{"2H", "XH", "0H", "3D", "4C"}, {"", diagnostic::invalid_card + "XH\n", 0}},
    {{"AS", "KD", "2C", "9H", "AS"}, {"", diagnostic::duplicate + "AS\n", 0}},
    {{"", "2H", "3D", "4C", "5S"}, {"", diagnostic::invalid_card + "\n", 0}},
};

// A verdict that did not reach its stream is not a success. A failed
// standard output is reported on standard error; a failed standard error
// leaves the status alone to say it. A stream the outcome does not use
// changes nothing.
TEST(Cli, FailedWriteIsNotASuccess)
{
	const Sink bad_sinks[] = {Sink::full, Sink::closed, Sink::gone_pipe};
	for (const auto &c : each_outcome) {
		bool accepted = !c.normal.out.empty();
		for (Sink bad : bad_sinks) {
			std::string name = testing::PrintToString(c.args) + " sink " +
			    std::to_string(static_cast<int>(bad));
			Outcome o = run_program(program(), c.args, {}, {bad, Sink::capture, true});
			EXPECT_EQ(o, accepted ? write_error : c.normal) << "stdout " << name;
			o = run_program(program(), c.args, {}, {Sink::capture, bad, true});
			EXPECT_EQ(o, accepted ? c.normal : (Outcome{"", "", 1}))
			    << "stderr " << name;
		}
	}
	// Both streams gone: nothing can be said, and the status says it.
	EXPECT_EQ(run_program(program(), each_outcome[0].args, {}, {Sink::full, Sink::full, true}),
	    (Outcome{"", "", 1}));
}

// SIGPIPE keeps its default action: a reader that has gone ends the run.
// Windows has no such signal: there the write fails, as into a full file.
TEST(Cli, BrokenPipeEndsTheRunBySignal)
{
	for (const auto &c : each_outcome) {
		bool accepted = !c.normal.out.empty();
		Streams s = accepted ? Streams{Sink::gone_pipe, Sink::capture, false}
				     : Streams{Sink::capture, Sink::gone_pipe, false};
		Outcome want{"", "", 128 + SIGPIPE};
		if (windows_program())
			want = accepted ? write_error : Outcome{"", "", 1};
		EXPECT_EQ(run_program(program(), c.args, {}, s), want)
		    << testing::PrintToString(c.args);
	}
}

// Nothing is retried, and nothing more goes to a descriptor once a write
// to it has failed, as strace sees the calls (of Linux alone, as above).
TEST(Linux, NoWriteFollowsAFailedOne)
{
	const std::vector<std::string> royal = {"10H", "JH", "QH", "KH", "AH"};
	struct {
		std::vector<std::string> args;
		Streams streams;
		Writes want;
		int status;
	} cases[] = {
	    {royal, {Sink::full, Sink::capture, true},
		{{1, verdict::royal_flush}, {2, diagnostic::write_error}}, 1},
	    {royal, {Sink::gone_pipe, Sink::full, true},
		{{1, verdict::royal_flush}, {2, diagnostic::write_error}}, 1},
	    {royal, {Sink::capture, Sink::full, true}, {{1, verdict::royal_flush}}, 0},
	    {{"2H", "XH", "0H", "3D", "4C"}, {Sink::capture, Sink::full, true},
		{{2, diagnostic::invalid_card}}, 1},
	    {{"AS", "KD", "2C", "9H", "AS"}, {Sink::capture, Sink::gone_pipe, true},
		{{2, diagnostic::duplicate}}, 1},
	    {{}, {Sink::full, Sink::gone_pipe, true}, {{2, diagnostic::usage}}, 1},
	};
	for (const auto &c : cases) {
		Outcome o;
		Writes w = traced_writes(c.args, o, c.streams);
		EXPECT_EQ(w, c.want) << testing::PrintToString(c.args);
		EXPECT_EQ(o.status, c.status) << testing::PrintToString(c.args);
	}
}

// A card text between spaces and tabs, as long as an argument can be.
std::string
padded(const std::string &card)
{
	size_t left = (longest_argument - card.size()) / 2;
	return std::string(left, ' ') + card +
	    std::string(longest_argument - card.size() - left, '\t');
}

// A Windows command line holds at most 32767 characters.
TEST(Linux, LongestCardTexts)
{
	const std::string big(longest_argument, 'A');
	const std::string bad = " " + std::string(longest_argument - 2, 'K') + "H";
	check({
	    {{big, "3D", "4C", "5S", "8H"}, {"", diagnostic::invalid_card + big + "\n", 0}},
	    {{big, big, big, big, big}, {"", diagnostic::invalid_card + big + "\n", 0}},
	    {{"2H", "3D", "4C", "5S", bad}, {"", diagnostic::invalid_card + bad + "\n", 0}},
	    {{padded("10H"), padded("JH"), padded("QH"), padded("KH"), padded("AH")},
		{verdict::royal_flush, "", 0}},
	    {{padded("AS"), "KD", "2C", "9H", padded("AS")},
		{"", diagnostic::duplicate + padded("AS") + "\n", 0}},
	});
}

// Every byte value as a card text alone, after a rank and before a suit.
TEST(Extremes, EveryByteValue)
{
	int last = windows_program() ? 127 : 255;
	for (int b = 1; b <= last; b++) {
		std::string c(1, static_cast<char>(b));
		for (const std::string &card : {c, "2" + c, c + "H"}) {
			Outcome o = run_handix({card, "3D", "4C", "5S", "9C"});
			std::string want = expected_diagnostic(card);
			if (want.empty()) {
				EXPECT_EQ(o.err, "") << b << " " << testing::PrintToString(card);
				EXPECT_NE(std::find(verdict::categories.begin(),
					      verdict::categories.end(), o.out),
				    verdict::categories.end())
				    << b;
			} else {
				EXPECT_EQ(o, (Outcome{"", want, 0}))
				    << b << " " << testing::PrintToString(card);
			}
		}
	}
	if (last < 255)
		std::printf("left out: the bytes 128 to 255 alone: %s\n", code_page);
}

// The programs the suites start are there to start: a wrong path would
// otherwise show only as runs that ended with status -1.
TEST(ProgramUnderTest, CanBeStarted)
{
	for (const std::string &p : {program(), failing_alloc_program()})
		EXPECT_EQ(access(p.c_str(), X_OK), 0)
		    << "the program under test " << p << " cannot be started";
}

// A tree built for musl tests the static musl binary it ships, never a
// dynamic or a glibc one: glibc leaves its symbol versions ("GLIBC_") in
// every binary it links, and a dynamic binary names its loader ("/ld-").
// Only such a tree has this test.
#ifdef HANDIX_MUSL_PROGRAM
TEST(Linux, ProgramIsTheStaticMuslBinary)
{
	for (const std::string &p : {program(), failing_alloc_program()}) {
		std::ifstream in(p, std::ios::binary);
		const std::string bytes{std::istreambuf_iterator<char>(in), {}};
		ASSERT_FALSE(bytes.empty()) << p << " cannot be read";
		EXPECT_EQ(bytes.find("GLIBC_"), std::string::npos)
		    << p << " is linked against glibc";
		EXPECT_EQ(bytes.find("/ld-"), std::string::npos) << p << " is linked dynamically";
	}
}
#endif

} // namespace
