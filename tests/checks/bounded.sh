# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# Sourced by the checks that run the packed program (package.sh, zip.sh,
# dist-linux.sh), under its emulator where it has one. bounded
# SECONDS OUT ERR COMMAND...: runs COMMAND with its standard output in OUT
# and its standard error in ERR, and sets status to how it ended, by the
# rule the suites run the program by (tests/runner.h), through the tool
# that HANDIX_RUN_BOUNDED names (tests/run_bounded.cpp): a run that has not
# ended in SECONDS (60 where the checks run the program, as in the suites)
# is a hang: it is ended, and the check fails with a line that says so,
# through its fail function; under wine, a run that wine itself failed,
# and only such a run, is made again, at most twice, and said on standard
# error.
bounded() {
	local seconds=$1 out=$2 err=$3
	shift 3
	[ -x "${HANDIX_RUN_BOUNDED:-}" ] ||
		fail "no HANDIX_RUN_BOUNDED names the tool that runs the program (tests/run_bounded.cpp)"
	status=0
	"$HANDIX_RUN_BOUNDED" "$seconds" "$out" "$err" "$@" || status=$?
	[ "$status" != 124 ] || fail "$* did not end in $seconds s: it hangs, and was ended"
}
