#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# ci-logs-cases.sh: .ci/logs.sh, which .ci/run reads ctest's output and
# what its steps made with, on logs and files whose outcomes are known: a
# test that failed, was skipped or did not run is not one that passed,
# nor is a test whose name only begins like the one asked for, nor is a
# run that lacks a test or has one that did not pass all passed; a program
# without the sanitizers, a coverage report that leaves out a source, a
# fuzzer run short of its million inputs, and a release that is missing,
# unsigned, not what its sums say or short of a platform are no step's
# outcome.
set -u
. "${0%/*}/../../.ci/logs.sh"
log=$(mktemp)
cases=$(mktemp -d)
trap 'rm -rf "$log" "$cases"' EXIT
fail() { echo "ci-logs-cases: $*"; exit 1; }
cat >"$log" <<'LOG'
      Start  1: arm64:cli_test
 1/4 Test  #1: arm64:cli_test ...................   Passed   10.43 sec
 2/4 Test  #2: arm64:package ....................***Failed    0.12 sec
 3/4 Test  #3: install:root-and-nobody ..........***Skipped   0.01 sec
 4/4 Test #14: Limits.EveryRunGivesItsVerdictOrTheMemoryLine ...   Passed    1.15 sec
LOG
[ "$(tests_of "$log" | xargs)" = "arm64:cli_test Passed arm64:package Failed install:root-and-nobody Skipped Limits.EveryRunGivesItsVerdictOrTheMemoryLine Passed" ] ||
	fail "tests_of reads '$(tests_of "$log" | xargs)'"
passed "$log" arm64:cli_test || fail "arm64:cli_test passed, but passed says not"
passed "$log" 'Limits\.[^ ]+' || fail "a Limits test passed, but passed says not"
for t in arm64:package install:root-and-nobody arm64:alloc_fault_test arm64:cli arm64; do
	! passed "$log" "$t" || fail "passed says $t passed"
done
all=$(printf '%s\n' arm64:cli_test Limits.EveryRunGivesItsVerdictOrTheMemoryLine)
[ "$(ran_all "$log" "$all")" = "did not pass every test: arm64:package Failed install:root-and-nobody Skipped" ] ||
	fail "ran_all reads '$(ran_all "$log" "$all")' of a run with a failed and a skipped test"
grep -v 'Failed\|Skipped' "$log" >"$cases/passed.log"
ran_all "$cases/passed.log" "$all" || fail "ran_all says no to a run whose every test passed"
[ "$(ran_all "$cases/passed.log" "$all"$'\n'arm64:package)" = "did not run: arm64:package" ] ||
	fail "ran_all reads '$(ran_all "$cases/passed.log" "$all"$'\n'arm64:package)' of a run that lacks a test"

# made WANT MESSAGE STEP DIR [PLATFORM...]: outcome STEP [PLATFORM...],
# run in DIR with the logs of $logs, passes (WANT pass), or fails (WANT
# fail) saying MESSAGE.
made() {
	local want=$1 message=$2 step=$3 dir=$4 out got=pass
	shift 4
	out=$(cd "$dir" && outcome "$step" "$@" 2>&1) || got=fail
	[ "$got" = "$want" ] || fail "outcome $step should $want in ${dir##*/}, but did not: $out"
	[ "$want" = pass ] || grep -qE -- "$message" <<<"$out" ||
		fail "outcome $step failed in ${dir##*/}, but not saying /$message/: $out"
}
logs=$cases/logs
mkdir -p "$logs" "$cases/plain/build/asan/tests"
for f in handix tests/cli_test; do
	cp "$(type -P true)" "$cases/plain/build/asan/$f"
done
made fail '^\.ci/run: asan: .*handix is not built with AddressSanitizer$' asan "$cases/plain"

src=$(pwd)
for f in app/*.cpp hand/*.cpp cards/*.cpp text/*.cpp; do
	echo "$f    10    9    90%"
done >"$logs/coverage.workflow.log"
made pass '' coverage "$src"
grep -v '^hand/pk_sort.cpp ' "$logs/coverage.workflow.log" >"$logs/c" && mv "$logs/c" "$logs/coverage.workflow.log"
made fail '^\.ci/run: coverage: the report leaves out hand/pk_sort.cpp$' coverage "$src"

echo 'stat::number_of_executed_units: 1000000' >"$logs/fuzz.tests.log"
made pass '' fuzz "$src"
echo 'stat::number_of_executed_units: 8' >"$logs/fuzz.tests.log"
made fail '^\.ci/run: fuzz: the fuzzer ran 8 inputs, not a million$' fuzz "$src"
: >"$logs/fuzz.tests.log"
made fail '^\.ci/run: fuzz: the fuzzer ran no inputs, not a million$' fuzz "$src"

made fail '^\.ci/run: ci: no release is published in build/ci/dist$' ci "$cases/plain"
release=$cases/plain/build/ci/dist/handix-1
mkdir -p "$release"
echo one >"$release/one"
echo deb >"$release/handix_1_arm64.deb"
echo zip >"$release/handix-1-win64.zip"
(cd "$release" && sha256sum one handix_1_arm64.deb handix-1-win64.zip >SHA256SUMS && : >SHA256SUMS.asc)
made pass '' ci "$cases/plain"
made pass '' release "$cases/plain" arm64 win64
made fail '^\.ci/run: release: the release in .* lacks the platforms armhf win32$' release "$cases/plain" arm64 armhf win32 win64
rm "$release/SHA256SUMS.asc"
made fail '^\.ci/run: ci: the release in .* is not signed$' ci "$cases/plain"
: >"$release/SHA256SUMS.asc"
echo two >"$release/one"
made fail "^\\.ci/run: ci: the release in .* is not what its SHA256SUMS says\$" ci "$cases/plain"
echo "ci-logs-cases: .ci/logs.sh tells a passed test from a failed, skipped, missing or partly named one, and a step's outcome from what falls short of it"
