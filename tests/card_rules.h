// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

// The outcome of checking one card text, stated by the shape of its trimmed
// form: an independent statement of the rules that pk_is_valid applies row
// by row. Returns the diagnostic line, or "" for a valid card text.
#ifndef HANDIX_TESTS_CARD_RULES_H
#define HANDIX_TESTS_CARD_RULES_H

#include <string>

#include "verdicts.h"

inline std::string
escape_lf(const std::string &s)
{
	std::string e;
	for (char c : s)
		e += c == '\n' ? std::string("\\n") : std::string(1, c);
	return e;
}

inline std::string
expected_diagnostic(const std::string &raw)
{
	const std::string ws = "\t\n\v\f\r ";
	size_t b = raw.find_first_not_of(ws);
	std::string t =
	    b == std::string::npos ? "" : raw.substr(b, raw.find_last_not_of(ws) - b + 1);
	std::string whole = diagnostic::invalid_card + escape_lf(raw) + "\n";
	auto in = [](char c, const char *set) {
		return c != '\0' && std::string(set).find(c) != std::string::npos;
	};

	if (t.size() < 2 || t.size() > 3 || !in(t[0], "0123456789JQKA"))
		return whole;
	bool suit = in(t.back(), "CDHS");
	std::string last = std::string(1, t.back());
	if (t.size() == 2 && t[0] != '0')
		return suit ? "" : diagnostic::invalid_suit + last + "\n";
	if (t.size() == 2)
		return suit ? diagnostic::invalid_rank + "0\n" : whole;
	if (t[0] == '1' && t[1] == '0')
		return suit ? "" : diagnostic::invalid_suit + last + "\n";
	return suit ? diagnostic::invalid_rank + escape_lf(t.substr(0, 2)) + "\n" : whole;
}

#endif
