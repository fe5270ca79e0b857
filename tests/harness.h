// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

// Runs the program and collects exactly what it wrote to standard output
// and standard error and how it ended. CTest's TIMEOUT bounds each test,
// so a run that hangs fails its test there.
#ifndef HANDIX_TESTS_HARNESS_H
#define HANDIX_TESTS_HARNESS_H

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "capture.h"

extern char **environ;

// A path the test's environment names. The suites have no program of
// their own: they test the binaries CTest names for them, here or under
// an emulator, and a suite that was given none stops rather than test
// another.
inline std::string
named_by_environment(const char *name)
{
	const char *p = std::getenv(name);
	if (p == nullptr || *p == '\0') {
		std::fprintf(stderr, "harness: no %s names the program under test\n", name);
		std::exit(2);
	}
	return p;
}

inline std::string
program()
{
	return named_by_environment("HANDIX_PROGRAM");
}

inline std::string
failing_alloc_program()
{
	return named_by_environment("HANDIX_FAILING_ALLOC");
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

// The environment of a run of the program: this one's with extra entries.
// The program keeps every block until it ends, by design, so a sanitizer
// build of it runs with leak detection off; every other check stays on.
inline std::vector<std::string>
child_environment(const std::vector<std::string> &extra)
{
	std::vector<std::string> env;
	bool asan = false;
	for (char **e = environ; *e != nullptr; e++) {
		std::string s = *e;
		if (s.rfind("ASAN_OPTIONS=", 0) == 0) {
			s += ":detect_leaks=0";
			asan = true;
		}
		env.push_back(s);
	}
	if (!asan)
		env.emplace_back("ASAN_OPTIONS=detect_leaks=0");
	env.insert(env.end(), extra.begin(), extra.end());
	return env;
}

inline std::vector<char *>
pointers(std::vector<std::string> &v)
{
	std::vector<char *> p;
	for (auto &s : v)
		p.push_back(&s[0]);
	p.push_back(nullptr);
	return p;
}

// Where descriptor 1 or 2 of a run goes: a file whose bytes the outcome
// records, nowhere (closed), the full device, or a pipe whose reader has
// gone. Only a captured stream has text in the outcome.
enum class Sink { capture, closed, full, gone_pipe };

struct Streams {
	Sink out = Sink::capture;
	Sink err = Sink::capture;
	// Runs the program with SIGPIPE ignored, so that a write to a pipe
	// without a reader fails with EPIPE instead of ending the run.
	bool ignore_sigpipe = false;
};

// Runs exe with the given arguments (argv[0] is exe itself), with no shell
// in between and extra environment entries appended, and gives its status
// as a shell shows it (-1 where it could not be started). A name without
// a slash is looked up in PATH, as for wine.
inline Outcome
run(const std::string &exe, const std::vector<std::string> &args,
    const std::vector<std::string> &env = {}, const Streams &streams = {})
{
	int capture_fd[2] = {-1, -1};
	std::vector<int> to_close;
	posix_spawn_file_actions_t fa;
	posix_spawn_file_actions_init(&fa);
	for (int fd = 1; fd <= 2; fd++) {
		switch (fd == 1 ? streams.out : streams.err) {
		case Sink::capture:
			capture_fd[fd - 1] = memfd_create(fd == 1 ? "out" : "err", 0);
			posix_spawn_file_actions_adddup2(&fa, capture_fd[fd - 1], fd);
			break;
		case Sink::closed:
			posix_spawn_file_actions_addclose(&fa, fd);
			break;
		case Sink::full:
			posix_spawn_file_actions_addopen(&fa, fd, "/dev/full", O_WRONLY, 0);
			break;
		case Sink::gone_pipe: {
			int p[2];
			if (pipe(p) != 0)
				std::abort();
			close(p[0]);
			posix_spawn_file_actions_adddup2(&fa, p[1], fd);
			to_close.push_back(p[1]);
			break;
		}
		}
	}
	std::vector<std::string> av{exe};
	av.insert(av.end(), args.begin(), args.end());
	std::vector<char *> argv = pointers(av);
	std::vector<std::string> ev = child_environment(env);
	std::vector<char *> envp = pointers(ev);

	// An ignored signal stays ignored across exec; every other run gets
	// the default action.
	posix_spawnattr_t attr;
	posix_spawnattr_init(&attr);
	sigset_t pipe_only;
	sigemptyset(&pipe_only);
	sigaddset(&pipe_only, SIGPIPE);
	posix_spawnattr_setsigdefault(&attr, &pipe_only);
	short flags = POSIX_SPAWN_SETSIGDEF;
	void (*saved)(int) = SIG_DFL;
	if (streams.ignore_sigpipe) {
		flags = 0;
		saved = signal(SIGPIPE, SIG_IGN);
	}
	posix_spawnattr_setflags(&attr, flags);
	pid_t pid;
	Outcome o;
	if (posix_spawnp(&pid, exe.c_str(), &fa, &attr, argv.data(), envp.data()) != 0)
		o.status = -1;
	if (streams.ignore_sigpipe)
		signal(SIGPIPE, saved);
	for (int fd : to_close)
		close(fd);
	if (o.status == 0) {
		int wst = 0;
		if (waitpid(pid, &wst, 0) != pid)
			o.status = -1;
		else
			o.status = WIFEXITED(wst) ? WEXITSTATUS(wst) : 128 + WTERMSIG(wst);
	}
	posix_spawnattr_destroy(&attr);
	posix_spawn_file_actions_destroy(&fa);
	if (capture_fd[0] >= 0)
		o.out = drain(capture_fd[0]);
	if (capture_fd[1] >= 0)
		o.err = drain(capture_fd[1]);
	return o;
}

// Whether HANDIX_EMULATOR is wine (wine, wine64, a path to either).
inline bool
under_wine()
{
	const char *e = std::getenv("HANDIX_EMULATOR");
	if (e == nullptr)
		return false;
	const std::string command = e;
	return command.compare(command.find_last_of('/') + 1, 4, "wine") == 0;
}

// Wine now and then fails a run itself, more often when several start at
// once or the machine is loaded: it fails to start the program (status 1
// and not a byte on either stream, or status 1 and its own line that it
// could not start it on standard output), or says so in a line of its own
// on standard error: "wine: " (as in "wine: Unhandled page fault ..."),
// "wine client error:" where it lost its server, or the host loader's
// "Inconsistency detected by ld.so: dl-fini.c" as wine ends. No line of
// the program's begins so: an echoed text follows the diagnostic's words.
// The one rule of what is run again; a wrong line or status of the
// program's own never is.
inline bool
wine_failure(const Outcome &o)
{
	const std::string wine_says = "Application could not be started, or no application ";
	if (o.status == 1 && o.err.empty() && (o.out.empty() || o.out.rfind(wine_says, 0) == 0))
		return true;
	for (const char *line :
	    {"wine: ", "wine client error:", "Inconsistency detected by ld.so: dl-fini.c"})
		if (o.err.rfind(line, 0) == 0 ||
		    o.err.find(std::string("\n") + line) != std::string::npos)
			return true;
	return false;
}

// Runs the program, or its copy with failing allocations, as command_line
// starts it; under wine again, at most twice, while wine_failure says wine
// failed the run, each such run said in the suite's output.
inline Outcome
run_program(const std::string &exe, const std::vector<std::string> &args,
    const std::vector<std::string> &env = {}, const Streams &streams = {})
{
	std::vector<std::string> cl = command_line(exe, args);
	std::vector<std::string> rest(cl.begin() + 1, cl.end());
	Outcome o = run(cl[0], rest, env, streams);
	for (int again = 0; again < 2 && under_wine() && wine_failure(o); again++) {
		std::printf("harness: wine failed the run (status %d), run again\n", o.status);
		std::fflush(stdout);
		o = run(cl[0], rest, env, streams);
	}
	return o;
}

// Whether the program under test is a Windows exe, as the first bytes of
// a PE file, "MZ", say. A Windows command line holds UTF-16 text, so bytes
// that are not UTF-8 cannot be passed, and 32767 characters at most;
// Windows has no SIGPIPE, and strace does not see the exe's write calls.
// A Windows tree does not run the tests that rest on those, and the tests
// that leave such inputs out say so.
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

// Each run of a suite says which binaries it starts, and how.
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
