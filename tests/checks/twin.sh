#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# twin.sh --success LOG MESSAGE COMMAND...: the negative twin of a check.
# COMMAND, the check fed a known-bad input, must fail, and say MESSAGE (an
# extended regex) on a line of its output: that it can fail, and for that
# reason. A check that could not be started or ended by a signal (status
# 126 and up) did not fail: it never came to its verdict. LOG is what the
# check said in its last passed run (kept.sh), where no line may say
# MESSAGE, or the message tells nothing of the fault. twin-cases.sh holds
# this file's negative cases.
set -uo pipefail
[ "$1" = --success ] || { echo "twin: no --success LOG of the check"; exit 1; }
success=$2
message=$3
shift 3
if [ ! -f "$success" ]; then
	echo "twin: no output of a passed run of the check: $success"
	exit 1
fi
if grep -E -- "$message" "$success"; then
	echo "twin: the check says /$message/ when it passes too ($success)"
	exit 1
fi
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
