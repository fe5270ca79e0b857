// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

// Runs the real program in-process on an argument vector made from the
// input (split on NUL bytes, 0 to 8 entries) and checks what it wrote.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "capture.h"
#include "held.h"
#include "verdicts.h"

int handix_main(int argc, char **argv);

namespace {

// Prints both captured streams with the broken rule, then aborts, which libFuzzer records as a
// crash and so keeps the input.
[[noreturn]] void
fail(const char *what, const std::string &out, const std::string &err)
{
	std::fprintf(stderr, "invariant broken: %s\nstdout: [%s]\nstderr: [%s]\n", what,
	    out.c_str(), err.c_str());
	std::abort();
}

bool
starts_with(const std::string &s, const std::string &p)
{
	return s.compare(0, p.size(), p) == 0;
}

} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	// The first entry stands in the program's name slot, so only six entries get past the count
	// check. Empty input gives none, while "A", NUL gives two, "A" and an empty text.
	std::vector<std::string> args;
	if (size > 0) {
		args.emplace_back();
		for (size_t i = 0; i < size; i++) {
			if (data[i] != 0)
				args.back() += static_cast<char>(data[i]);
			else if (args.size() < 8)
				args.emplace_back();
			else
				break;
		}
	}
	const std::vector<std::string> before = args;
	std::vector<char *> argv;
	// Pointers are taken only once args is complete, since growing the vector could move the
	// strings.
	for (auto &a : args)
		argv.push_back(&a[0]);
	argv.push_back(nullptr);

	const Outcome o = capture([&] {
		Held held; // the program keeps its blocks until it ends
		return handix_main(static_cast<int>(args.size()), argv.data());
	});
	const std::string &out = o.out, &err = o.err;

	if (o.status != 0)
		fail("exit status is not 0", out, err);
	if (out.empty() == err.empty())
		fail("not exactly one stream written", out, err);
	const std::string &line = out.empty() ? err : out;
	// The line is not empty here, so a missing line feed (npos) fails as surely as one before the
	// end.
	if (line.find('\n') != line.size() - 1)
		fail("not exactly one line", out, err);
	if (!out.empty()) {
		bool known = false;
		for (const std::string &c : verdict::categories)
			known = known || out == c;
		if (!known)
			fail("unknown category line", out, err);
	} else if (err != diagnostic::usage && !starts_with(err, diagnostic::invalid_card) &&
	    !starts_with(err, diagnostic::invalid_rank) &&
	    !starts_with(err, diagnostic::invalid_suit) &&
	    !starts_with(err, diagnostic::duplicate)) {
		fail("unknown diagnostic", out, err);
	}
	// argv points into the strings of args themselves, so a write through it shows up against the
	// copy.
	if (args != before)
		fail("a card text changed", out, err);
	for (size_t i = 0; i < args.size(); i++)
		if (argv[i] != &args[i][0])
			fail("the argument vector changed", out, err);
	return 0;
}
