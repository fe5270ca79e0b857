#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

const std::string usage = "usage: ./handix [card1] [card3] [card3] [card4] [card5]\n";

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
		{{}, {"", usage, 0}},
		{{"2H"}, {"", usage, 0}},
		{{"2H", "3D", "4C", "5S"}, {"", usage, 0}},
		{{"2H", "3D", "4C", "5S", "7H", "9C"}, {"", usage, 0}},
		{{"XX", "0H", "", "AS", "AS", "AS"}, {"", usage, 0}},
		{{"ZZ", "AS", "AS", "AS"}, {"", usage, 0}},
	});
}

TEST(Cli, AcceptedHandGivesOnlyItsCategoryLine)
{
	check({
		{{"10H", "JH", "QH", "KH", "AH"}, {"Royal flush\n", "", 0}},
		{{"5H", "4H", "3H", "2H", "AH"}, {"Straight flush\n", "", 0}},
		{{"7S", "7D", "7H", "7C", "KS"}, {"Four of a kind\n", "", 0}},
		{{"3S", "3D", "3H", "9C", "9S"}, {"Full house\n", "", 0}},
		{{"2H", "5H", "9H", "JH", "KH"}, {"Flush\n", "", 0}},
		{{"AS", "2D", "3H", "4C", "5S"}, {"Straight\n", "", 0}},
		{{"5S", "5D", "5H", "8C", "KS"}, {"Three of a kind\n", "", 0}},
		{{"KS", "8C", "5S", "8H", "5D"}, {"Two pair\n", "", 0}},
		{{"AS", "AD", "2C", "7H", "9S"}, {"One pair\n", "", 0}},
		{{"1H", "AS", "KD", "QC", "JH"}, {"No pair\n", "", 0}},
		{{" 10H", "JH\t", "\nQH", "KH", "AH "}, {"Royal flush\n", "", 0}},
	});
}

} // namespace
