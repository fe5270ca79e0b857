#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# ci-logs-cases.sh: .ci/logs.sh, which .ci/run reads ctest's output with,
# on a log whose outcomes are known: a test that failed, was skipped or
# did not run is not one that passed, nor is a test whose name only
# begins like the one asked for.
set -u
. "${0%/*}/../../.ci/logs.sh"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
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
echo "ci-logs-cases: .ci/logs.sh tells a passed test from a failed, skipped, missing or partly named one"
