// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

// The known-bad input of the suite runner's rule on skips: a suite with a
// case that skips, which no list of allowed skips names.
#include <gtest/gtest.h>

#include "harness.h"

namespace {

TEST(Skipping, Passes)
{
	EXPECT_TRUE(true);
}

TEST(Skipping, Skips)
{
	GTEST_SKIP() << "a skip that no list allows";
}

} // namespace
