# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# Sourced by .ci/run: what it reads of a ctest run's output.
#   tests_of LOG         the name and outcome of each test the run ran,
#                        one a line, as ctest words the outcome (Passed,
#                        Failed, Skipped, ...)
#   passed LOG PATTERN   whether a test whose whole name matches the
#                        extended regex PATTERN passed in that run
# tests/checks/ci-logs-cases.sh holds their negative cases.
tests_of() {
	sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) \.*[* ]*\([A-Za-z]*\).*/\1 \2/p' "$1"
}
passed() {
	local ran
	# Read whole: grep -q would end the reader early, and fail the pipe.
	ran=$(tests_of "$1")
	grep -qE "^($2) Passed\$" <<<"$ran"
}
