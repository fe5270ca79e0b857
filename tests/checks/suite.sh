#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# suite.sh SUITE MACHINE PROGRAM FAILING-COPY EMULATOR SKIPPABLE HAND LINE
# REJECTED REJECTED-LINE: runs the GoogleTest binary SUITE against PROGRAM
# and its failing-allocation copy, both binaries of MACHINE as file(1)
# names it (machine.sh), started under EMULATOR where one is given (else
# "-"), and fails unless every case it lists ran, each passed or was
# skipped, and the suite said it ran that PROGRAM; a skip is allowed only
# for a case whose full name matches the extended regex SKIPPABLE ("-":
# none). A
# program that is to run under an emulator must not run without it: where
# PROGRAM writes LINE for HAND when started itself, this machine runs it,
# and the suites must too (where binfmt_misc has a handler, as of qemu or
# wine, it would start it under that all the same, so there that proves
# nothing and is not asked).
set -uo pipefail
suite=$1 machine=$2 program=$3 failing=$4
emulator=${5#-} skippable=${6#-} hand=$7 line=$8
name=${suite##*/}
fail() { echo "suite: $name against $program: $*"; exit 1; }
[ -x "$suite" ] || fail "no suite $suite"
[ -e "$program" ] && [ -e "$failing" ] || fail "no program to test: $program, $failing"
for bin in "$program" "$failing"; do
	sh "${0%/*}/machine.sh" "$bin" "$machine" >/dev/null || fail "$bin is not a $machine binary"
done
if [ -n "$emulator" ]; then
	command -v "$emulator" >/dev/null || fail "no emulator $emulator"
	if [ -z "$(ls /proc/sys/fs/binfmt_misc 2>/dev/null | grep -vx 'register\|status')" ]; then
		# shellcheck disable=SC2086
		[ "$("$program" $hand 2>/dev/null)" != "$line" ] ||
			fail "$program runs here without $emulator, yet was to be run under it"
	fi
fi
listed=$("$suite" --gtest_list_tests | grep -c '^  ')
[ "$listed" -gt 0 ] || fail "the suite lists no case"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Not --gtest_brief: it names no skipped case, and counts them otherwise.
HANDIX_PROGRAM=$program HANDIX_FAILING_ALLOC=$failing HANDIX_EMULATOR=$emulator \
	"$suite" >"$log" 2>&1
status=$?
cat "$log"
[ "$status" = 0 ] || fail "status $status"
ran=$(sed -n 's/^\[==========\] \([0-9]*\) tests\{0,1\} from .* ran\..*/\1/p' "$log")
passed=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\..*/\1/p' "$log")
skipped=$(sed -n 's/^\[  SKIPPED \] \([0-9]*\) tests\{0,1\}, listed below:.*/\1/p' "$log")
[ "$ran" = "$listed" ] || fail "${ran:-no} cases ran of the $listed it lists"
[ "$((passed + ${skipped:-0}))" = "$listed" ] || fail "$passed passed and ${skipped:-0} skipped of $listed"
grep -qxF "program under test: $program${emulator:+ under $emulator}" "$log" ||
	fail "the suite does not say it ran $program${emulator:+ under $emulator}"
while read -r case; do
	[ -n "$skippable" ] && grep -qE -- "$skippable" <<<"$case" || fail "$case was skipped"
done < <(sed -n 's/^\[  SKIPPED \] \([A-Za-z0-9_/.]*\).*/\1/p' "$log" | grep -v '^[0-9]* tests\{0,1\},' | grep '\.')
echo "suite: $name against $program${emulator:+ under $emulator}: $passed of $listed passed${skipped:+, $skipped skipped}"
