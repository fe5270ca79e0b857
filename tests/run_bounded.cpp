// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

// run_bounded SECONDS OUT ERR COMMAND...: runs COMMAND as the suites run
// the program (runner.h), its standard output into the file OUT and its
// standard error into ERR, and ends with its status; 124, and nothing
// written, where it had not ended in SECONDS, and 127 where it could not
// be started. Under wine each run made again is said on standard error.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "runner.h"

static bool
written(const char *path, const std::string &text)
{
	std::ofstream f(path, std::ios::binary | std::ios::trunc);
	f << text;
	f.close();
	return !f.fail();
}

int
main(int argc, char **argv)
{
	if (argc < 5) {
		std::fprintf(stderr, "usage: run_bounded SECONDS OUT ERR COMMAND...\n");
		return 2;
	}
	int seconds = std::atoi(argv[1]);
	const std::string command = argv[4];
	const std::vector<std::string> args(argv + 5, argv + argc);
	Outcome o = rerun_while_wine_failed(is_wine(command), "run_bounded", stderr, [&] {
		bool hung = false;
		Outcome r = spawn_run(command, args, {}, {}, seconds, hung);
		if (hung)
			std::exit(124);
		return r;
	});
	if (o.status < 0) {
		std::fprintf(stderr, "run_bounded: %s cannot be started\n", command.c_str());
		return 127;
	}
	if (!written(argv[2], o.out) || !written(argv[3], o.err)) {
		std::fprintf(stderr, "run_bounded: cannot write %s or %s\n", argv[2], argv[3]);
		return 125;
	}
	return o.status;
}
