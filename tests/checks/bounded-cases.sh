#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# bounded-cases.sh: the run rule of tests/runner.h, as bounded.sh runs a
# command by it (tests/run_bounded.cpp), on commands whose ends are
# known: a hang fails with its line; a run that wine itself failed is
# tried again, at most twice; a run that ended with the program's own
# outcome, and a run of anything but wine, is never tried again.
set -uo pipefail
. "${0%/*}/bounded.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
check() { echo "bounded-cases: $*"; exit 1; }

said=$( (bounded 1 "$work/out" "$work/err" sleep 10) ) &&
	check "a hang of 10 s under a bound of 1 s did not fail"
[ "$said" = "FAILED: sleep 10 did not end in 1 s: it hangs, and was ended" ] ||
	check "a hang failed, saying '$said'"

# fake NAME FAILS STDOUT STDERR: a command NAME in $work/bin that fails its
# first FAILS runs with status 1 and those outputs, then writes ok; each
# run adds a line to $work/runs.
fake() {
	mkdir -p "$work/bin"
	cat >"$work/bin/$1" <<-SCRIPT
		#!/bin/sh
		echo run >>"$work/runs"
		[ "\$(wc -l <"$work/runs")" -gt $2 ] && { echo ok; exit 0; }
		printf '$3'
		printf '$4' >&2
		exit 1
	SCRIPT
	chmod +x "$work/bin/$1"
	: >"$work/runs"
}
# runs NAME FAILS STDOUT STDERR WANT-RUNS WANT-STATUS
runs() {
	fake "$1" "$2" "$3" "$4"
	bounded 5 "$work/out" "$work/err" "$work/bin/$1" x
	local n
	n=$(wc -l <"$work/runs")
	[ "$n" = "$5" ] && [ "$status" = "$6" ] ||
		check "$1 failing $2 times (out '$3', err '$4'): $n runs, status $status; not $5 runs, status $6"
}
runs wine 2 '' '' 3 0
runs wine64 1 'Application could not be started, or no application associated\n' '' 2 0
runs wine 3 '' '' 3 1
runs wine 1 'Two pair\n' 'wine: Unhandled page fault\n' 2 0
runs wine 2 '' 'wine: could not load kernel32.dll\n' 3 0
runs wine 1 '' 'wine client error:0: recvmsg: Connection reset by peer\n' 2 0
runs wine 1 '' 'Invalid card: wine: x\n' 1 1
runs wine 1 'Two pair\n' '' 1 1
runs qemu-arm-static 1 '' '' 1 1
echo "bounded-cases: a hang fails with its line; only the runs that wine failed are tried again, at most twice"
