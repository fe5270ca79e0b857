#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# twin.sh MESSAGE COMMAND...: the negative twin of a check. COMMAND, the
# check fed a known-bad input, must fail, and say MESSAGE (an extended
# regex) on a line of its output: that it can fail, and for that reason.
# A check that could not be started or ended by a signal (status 126 and
# up) did not fail: it never came to its verdict. twin-cases.sh holds
# this file's negative cases.
set -uo pipefail
message=$1
shift
out=$("$@" 2>&1)
status=$?
if [ "$status" = 0 ]; then
	printf '%s\n' "$out" | tail -n 20
	echo "twin: the check passed on its known-bad input: $*"
	exit 1
fi
if [ "$status" -ge 126 ]; then
	printf '%s\n' "$out" | tail -n 20
	echo "twin: the check did not come to its verdict (status $status): $*"
	exit 1
fi
if ! printf '%s\n' "$out" | grep -E -- "$message"; then
	printf '%s\n' "$out" | tail -n 20
	echo "twin: the check failed (status $status), but not saying /$message/: $*"
	exit 1
fi
echo "twin: the check fails on its known-bad input, as it must"
