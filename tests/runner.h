// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

// How the suites and the checks' scripts run a program: in a process group
// of its own, bounded in time, and under wine made again while wine itself
// failed the run. The one statement of that rule; tests/harness.h runs the
// suites' programs by it and run_bounded.cpp the scripts'.
#ifndef HANDIX_TESTS_RUNNER_H
#define HANDIX_TESTS_RUNNER_H

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "capture.h"

extern char **environ;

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
// that has not ended within timeout seconds is a hang: its group is
// killed, and hung set. Gives the status as a shell shows it.
inline int
wait_for_run(pid_t pid, int timeout, bool &hung)
{
	struct timespec start, now, pause = {0, 50000};
	clock_gettime(CLOCK_MONOTONIC, &start);
	int wst = 0;
	hung = false;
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
			hung = true;
			return 128 + SIGKILL;
		}
		nanosleep(&pause, nullptr);
		if (pause.tv_nsec < 10000000)
			pause.tv_nsec *= 2;
	}
}

// Runs exe with the given arguments (argv[0] is exe itself), with no shell
// in between, and extra environment entries appended, in a process group
// of its own, for timeout seconds at most (hung says whether it took
// longer). A name without a slash is looked up in PATH, as for wine.
inline Outcome
spawn_run(const std::string &exe, const std::vector<std::string> &args,
    const std::vector<std::string> &env, const Streams &streams, int timeout, bool &hung)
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
	hung = false;
	if (o.status == 0)
		o.status = wait_for_run(pid, timeout, hung);
	posix_spawnattr_destroy(&attr);
	posix_spawn_file_actions_destroy(&fa);
	if (capture_fd[0] >= 0)
		o.out = drain(capture_fd[0]);
	if (capture_fd[1] >= 0)
		o.err = drain(capture_fd[1]);
	return o;
}

// Whether command is wine (wine, wine64, a path to either).
inline bool
is_wine(const std::string &command)
{
	return command.compare(command.find_last_of('/') + 1, 4, "wine") == 0;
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

// A run by once(), and under wine (where wine is true) again, at most
// twice, while wine_failure says wine failed it, and only then: a program
// that ends that way each time still does so here. Each run again is said
// on to, as "WHO: wine failed the run (status N), run again".
template <class Once>
Outcome
rerun_while_wine_failed(bool wine, const char *who, std::FILE *to, Once once)
{
	Outcome o = once();
	for (int again = 0; again < 2 && wine && wine_failure(o); again++) {
		std::fprintf(to, "%s: wine failed the run (status %d), run again\n", who, o.status);
		std::fflush(to);
		o = once();
	}
	return o;
}

#endif
