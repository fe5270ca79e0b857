// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "harness.h"
#include "verdicts.h"

namespace {

// Runs the program with its address space limited to limit bytes. Gives
// false, and no outcome, when the kernel refuses to start it at all.
bool
run_limited(rlim_t limit, const std::vector<std::string> &args, Outcome &o)
{
	int out = memfd_create("out", 0);
	int err = memfd_create("err", 0);
	int report[2];
	if (pipe2(report, O_CLOEXEC) != 0)
		return false;
	std::vector<std::string> av = command_line(program(), args);
	std::vector<char *> argv = pointers(av);
	std::vector<std::string> ev = child_environment({});
	std::vector<char *> envp = pointers(ev);

	pid_t pid = fork();
	if (pid < 0) {
		ADD_FAILURE() << "fork failed";
		return false;
	}
	if (pid == 0) {
		struct rlimit rl = {limit, limit};
		dup2(out, 1);
		dup2(err, 2);
		if (setrlimit(RLIMIT_AS, &rl) == 0)
			execve(argv[0], argv.data(), envp.data());
		int e = errno;
		(void)!write(report[1], &e, sizeof e);
		_exit(127);
	}
	close(report[1]);
	int e = 0;
	bool refused = read(report[0], &e, sizeof e) > 0;
	close(report[0]);
	int wst = 0;
	waitpid(pid, &wst, 0);
	o.status = WIFEXITED(wst) ? WEXITSTATUS(wst) : 128 + WTERMSIG(wst);
	o.out = drain(out);
	o.err = drain(err);
	return !refused;
}

// A card text after spaces, as long as an argument can be.
std::string
right_aligned(const std::string &card)
{
	return std::string(longest_argument - card.size(), ' ') + card;
}

// The least address space from which every run gives its verdict or the
// memory line, with 640 KiB of arguments, for this kind of build, and the
// limit under which it cannot even start, as the manual states them
// (cmake/limits.cmake): a glibc build needs more before main, for glibc's
// own start-up allocates, and where that fails a static glibc build ends
// by SIGSEGV in glibc, a dynamic one with the loader's message and status
// 127.
constexpr rlim_t floor_of_build = rlim_t{HANDIX_FLOOR_MIB} << 20;
constexpr rlim_t no_start = rlim_t{HANDIX_NO_START_KIB} << 10;

// From the floor of this kind of build to 5 MiB above it, every run that
// starts gives its verdict or the one memory line with status 1: never a
// crash, a partial line or a message of another kind.
TEST(Limits, EveryRunGivesItsVerdictOrTheMemoryLine)
{
	const std::vector<std::vector<std::string>> hands = {
	    {"10H", "JH", "QH", "KH", "AH"},
	    {"2H", "X\nH", "0H", "3D", "4C"},
	    {"AS", "KD", "2C", "9H", "AS"},
	    {},
	    {right_aligned("10H"), right_aligned("JH"), right_aligned("QH"), right_aligned("KH"),
		right_aligned("AH")},
	    {"2H", "3D", "4C", "5S", right_aligned("1 H")},
	    {right_aligned("AS\n"), "KD", "2C", "9H", right_aligned("AS\n")},
	};
	const Outcome exhausted{"", diagnostic::memory_exhausted, 1};
	for (const auto &h : hands) {
		const Outcome normal = run_handix(h);
		int started = 0, verdicts = 0;
		for (rlim_t limit = floor_of_build; limit <= floor_of_build + (5 << 20);
		     limit += 64 << 10) {
			Outcome o;
			if (!run_limited(limit, h, o))
				continue;
			started++;
			if (o == normal) {
				verdicts++;
				continue;
			}
			ASSERT_EQ(o, exhausted) << "limit " << limit << " hand "
						<< testing::PrintToString(h).substr(0, 200);
		}
		// The program needs only a few pages more than its start-up.
		EXPECT_GT(started, 0) << testing::PrintToString(h).substr(0, 200);
		EXPECT_GT(verdicts, 0) << testing::PrintToString(h).substr(0, 200);
	}
}

// Under that limit the kernel cannot give the program the pages it starts
// with: the run ends by SIGSEGV before the program writes a byte.
TEST(Limits, BelowTheLeastTheRunEndsBySigsegvWithNothingWritten)
{
	Outcome o;
	ASSERT_TRUE(run_limited(no_start, {"10H", "JH", "QH", "KH", "AH"}, o))
	    << "the kernel refused to start the program under " << no_start << " bytes";
	EXPECT_EQ(o, (Outcome{"", "", 128 + SIGSEGV}));
}

} // namespace
