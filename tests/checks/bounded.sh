# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# Sourced by the checks that run the packed program (package.sh, zip.sh,
# dist-linux.sh), under its emulator where it has one. bounded
# SECONDS OUT ERR COMMAND...: runs COMMAND with its standard output in OUT
# and its standard error in ERR, and sets status to how it ended, as the
# suites' harness (tests/harness.h) runs the program:
# - a run that has not ended in SECONDS (60 where the checks run the
#   program, as in the harness) is a hang: it is ended (timeout(1) says
#   124), and the check fails with a line that says so, through its fail
#   function;
# - under wine, a run that wine itself failed, and only such a run, is
#   made again, at most twice, and said on standard error: one that ended
#   as wine's failure to start a program does (status 1, nothing on
#   standard error, and nothing or wine's own line on standard output),
#   or with a line of wine's own on standard error, "wine: ...", as when
#   it crashes or cannot make its prefix, or "wine client error:...", as
#   when it loses its server. No line of the program's begins so.
bounded() {
	local seconds=$1 out=$2 err=$3 try
	shift 3
	for try in 1 2 3; do
		status=0
		timeout -k 5 "$seconds" "$@" >"$out" 2>"$err" || status=$?
		[ "$status" != 124 ] || fail "$* did not end in $seconds s: it hangs, and was ended"
		[[ "${1##*/}" == wine* ]] && [ "$try" -lt 3 ] || break
		if [ "$status" = 1 ] && [ ! -s "$err" ] &&
			{ [ ! -s "$out" ] || grep -q '^Application could not be started' "$out"; } ||
			grep -Eq '^wine(: | client error:)' "$err"; then
			echo "bounded: wine failed the run (status $status), run again: $*" >&2
		else
			break
		fi
	done
}
