// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "verdicts.h"

namespace {

// Fails allocation 1, 2, ... of one run in turn until the run completes.
// Every failed run must write only the memory diagnostic and exit with 1.
TEST(AllocFault, EveryFailedAllocationEndsTheRunCleanly)
{
	const std::vector<std::vector<std::string>> hands = {
	    {"10H", "JH", "QH", "KH", "AH"},
	    {"2H", "3D", " XH", "4C", "5S"},
	    {"2H", "X\nH", "3D", "4C", "5S"},
	    {"AS", "KD", "2C", "9H", "AS"},
	    {"AS\n", "KD", "2C", "9H", "AS\n"},
	    {},
	};
	const Outcome exhausted{"", diagnostic::memory_exhausted, 1};
	for (const auto &h : hands) {
		Outcome normal = run_handix(h);
		int n = 1;
		for (; n < 100; n++) {
			Outcome o = run_program(failing_alloc_program(), h,
			    {"HANDIX_FAIL_MALLOC=" + std::to_string(n)});
			if (o == normal)
				break;
			ASSERT_EQ(o, exhausted) << testing::PrintToString(h) << " allocation " << n;
		}
		EXPECT_LT(n, 100) << testing::PrintToString(h);
		// Only the usage run allocates nothing, but on Windows, where every
		// run first makes its UTF-8 arguments.
		EXPECT_EQ(n == 1, h.empty() && !windows_program()) << testing::PrintToString(h);
	}
}

} // namespace
