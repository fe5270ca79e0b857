// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

// Runs the program and collects exactly what it wrote to standard output
// and standard error and how it ended.
#ifndef HANDIX_TESTS_HARNESS_H
#define HANDIX_TESTS_HARNESS_H

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "capture.h"
#include "runner.h"

// The program under test: HANDIX_PROGRAM (and HANDIX_FAILING_ALLOC for its
// copy with failing allocations) when set, else the binaries of this build.
inline std::string
program()
{
	const char *p = std::getenv("HANDIX_PROGRAM");
	return p != nullptr ? p : HANDIX_PATH;
}

inline std::string
failing_alloc_program()
{
	const char *p = std::getenv("HANDIX_FAILING_ALLOC");
	return p != nullptr ? p : FAILING_ALLOC_PATH;
}

// The command line that starts exe with args: exe itself, or, when
// HANDIX_EMULATOR is set and not empty, that emulator with exe as its first
// argument, for a binary of a machine this one runs only under an emulator.
inline std::vector<std::string>
command_line(const std::string &exe, const std::vector<std::string> &args)
{
	std::vector<std::string> cl;
	const char *e = std::getenv("HANDIX_EMULATOR");
	if (e != nullptr && *e != '\0')
		cl.emplace_back(e);
	cl.push_back(exe);
	cl.insert(cl.end(), args.begin(), args.end());
	return cl;
}

// Runs exe as spawn_run does; a run that hangs fails the test with a
// line that says so.
inline Outcome
run(const std::string &exe, const std::vector<std::string> &args,
    const std::vector<std::string> &env = {}, const Streams &streams = {},
    int timeout = run_timeout_seconds)
{
	bool hung = false;
	Outcome o = spawn_run(exe, args, env, streams, timeout, hung);
	if (hung)
		ADD_FAILURE() << "the run of " << exe << " did not end in " << timeout
			      << " s: it hangs, and was killed";
	return o;
}

// Whether HANDIX_EMULATOR is wine.
inline bool
under_wine()
{
	const char *e = std::getenv("HANDIX_EMULATOR");
	return e != nullptr && is_wine(e);
}

// Runs the program, or its copy with failing allocations, as command_line
// starts it, by the rule of rerun_while_wine_failed; the suite's output
// says each run made again.
inline Outcome
run_program(const std::string &exe, const std::vector<std::string> &args,
    const std::vector<std::string> &env = {}, const Streams &streams = {})
{
	std::vector<std::string> cl = command_line(exe, args);
	std::vector<std::string> rest(cl.begin() + 1, cl.end());
	return rerun_while_wine_failed(
	    under_wine(), "harness", stdout, [&] { return run(cl[0], rest, env, streams); });
}

// Whether the program under test is a Windows exe, as the first bytes of
// a PE file, "MZ", say. A Windows command line holds UTF-16 text, so bytes
// that are not UTF-8 cannot be passed, and 32767 characters at most;
// Windows has no SIGPIPE, and strace does not see the exe's write calls.
// The tests that rest on those skip, or expect what Windows does.
inline bool
windows_program()
{
	char mz[2] = {0, 0};
	int fd = open(program().c_str(), O_RDONLY);
	if (fd < 0)
		return false;
	bool pe = read(fd, mz, sizeof mz) == 2 && mz[0] == 'M' && mz[1] == 'Z';
	close(fd);
	return pe;
}

inline Outcome
run_handix(const std::vector<std::string> &args)
{
	return run_program(program(), args);
}

// Each run of a suite says which binaries it starts, and how, for the
// checks that read its output.
class ProgramUnderTestSaid : public ::testing::Environment {
	void
	SetUp() override
	{
		const char *e = std::getenv("HANDIX_EMULATOR");
		bool under = e != nullptr && *e != '\0';
		std::printf("program under test: %s%s%s\n", program().c_str(),
		    under ? " under " : "", under ? e : "");
		std::printf("failing-allocation copy: %s\n", failing_alloc_program().c_str());
	}
};
inline ::testing::Environment *const program_under_test_said =
    ::testing::AddGlobalTestEnvironment(new ProgramUnderTestSaid);

// The longest single argument Linux passes: 128 KiB with its terminator.
const std::size_t longest_argument = 128 * 1024 - 1;

#endif
