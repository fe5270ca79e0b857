// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

// Runs the program and collects exactly what it wrote to standard output
// and standard error and how it ended.
#ifndef HANDIX_TESTS_HARNESS_H
#define HANDIX_TESTS_HARNESS_H

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "capture.h"

extern char **environ;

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

// The longest a run may take, an emulator's start included, before it is
// taken for a hang: a run takes milliseconds natively and a few seconds
// under wine.
constexpr int run_timeout_seconds = 60;

// Waits for the run pid, which leads a process group of its own. A run
// that has not ended within timeout seconds fails the test with a line
// that says so, and its group is killed. Gives the status as a shell
// shows it.
inline int
wait_for_run(pid_t pid, const std::string &exe, int timeout)
{
	struct timespec start, now, pause = {0, 50000};
	clock_gettime(CLOCK_MONOTONIC, &start);
	int wst = 0;
	for (;;) {
		pid_t r = waitpid(pid, &wst, WNOHANG);
		if (r == pid)
			return WIFEXITED(wst) ? WEXITSTATUS(wst) : 128 + WTERMSIG(wst);
		if (r < 0)
			return -1;
		clock_gettime(CLOCK_MONOTONIC, &now);
		long long ns =
		    (now.tv_sec - start.tv_sec) * 1000000000LL + (now.tv_nsec - start.tv_nsec);
		if (ns >= timeout * 1000000000LL) {
			kill(-pid, SIGKILL);
			waitpid(pid, &wst, 0);
			ADD_FAILURE() << "the run of " << exe << " did not end in " << timeout
				      << " s: it hangs, and was killed";
			return 128 + SIGKILL;
		}
		nanosleep(&pause, nullptr);
		if (pause.tv_nsec < 10000000)
			pause.tv_nsec *= 2;
	}
}

// Runs exe with the given arguments (argv[0] is exe itself), with no shell
// in between, and extra environment entries appended, in a process group
// of its own. A name without a slash is looked up in PATH, as for
// HANDIX_EMULATOR=wine.
inline Outcome
run(const std::string &exe, const std::vector<std::string> &args,
    const std::vector<std::string> &env = {}, const Streams &streams = {},
    int timeout = run_timeout_seconds)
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
	posix_spawnattr_setpgroup(&attr, 0);
	short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP;
	void (*saved)(int) = SIG_DFL;
	if (streams.ignore_sigpipe) {
		flags = POSIX_SPAWN_SETPGROUP;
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
	if (o.status == 0)
		o.status = wait_for_run(pid, exe, timeout);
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
	std::string name = e;
	name = name.substr(name.find_last_of('/') + 1);
	return name.rfind("wine", 0) == 0;
}

// Wine now and then fails a run itself, more often when several start at
// once or the machine is loaded: it fails to start the program (status 1
// and not a byte on either stream, or status 1 and its own line that it
// could not start it on standard output), or it fails while the program
// runs, or to make its prefix, with a line of its own on standard error,
// "wine: " (as in "wine: Unhandled page fault ...") or, where it lost its
// server, "wine client error:". No line of the program's begins so: an
// echoed text follows the diagnostic's words.
inline bool
wine_failure(const Outcome &o)
{
	const std::string wine_says = "Application could not be started, or no application ";
	if (o.status == 1 && o.err.empty() && (o.out.empty() || o.out.rfind(wine_says, 0) == 0))
		return true;
	for (const char *line : {"wine: ", "wine client error:"})
		if (o.err.rfind(line, 0) == 0 ||
		    o.err.find(std::string("\n") + line) != std::string::npos)
			return true;
	return false;
}

// Runs the program, or its copy with failing allocations, as command_line
// starts it. Under wine a run that ended as wine_failure describes, and
// only such a run, is made again, at most twice, and the suite's output
// says so; a program that ends that way each time still does so here.
// tests/checks/bounded.sh holds the same rule for the checks' scripts.
inline Outcome
run_program(const std::string &exe, const std::vector<std::string> &args,
    const std::vector<std::string> &env = {}, const Streams &streams = {})
{
	std::vector<std::string> cl = command_line(exe, args);
	std::vector<std::string> rest(cl.begin() + 1, cl.end());
	Outcome o = run(cl[0], rest, env, streams);
	for (int again = 0; again < 2 && under_wine() && wine_failure(o); again++) {
		std::printf("harness: wine failed the run (status %d), run again\n", o.status);
		o = run(cl[0], rest, env, streams);
	}
	return o;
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
