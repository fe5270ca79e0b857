# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# Sourced by .ci/run: what it reads of a ctest run's output, and of what
# a step made.
#   tests_of LOG         the name and outcome of each test the run ran,
#                        one a line, as ctest words the outcome (Passed,
#                        Failed, Skipped, ...)
#   passed LOG PATTERN   whether a test whose whole name matches the
#                        extended regex PATTERN passed in that run
#   ran_all LOG NAMES    whether every test of NAMES (one a line) ran in
#                        that run and passed, and each of its tests; if
#                        not, says which did not run, or did not pass
#   outcome STEP [PLATFORM...]
#                        below
#   die MESSAGE          how .ci/run fails: ".ci/run: MESSAGE", status 1
# tests/checks/ci-logs-cases.sh holds their negative cases.
die() { echo ".ci/run: $*"; exit 1; }
tests_of() {
	sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) \.*[* ]*\([A-Za-z]*\).*/\1 \2/p' "$1"
}
passed() {
	local ran
	# Read whole: grep -q would end the reader early, and fail the pipe.
	ran=$(tests_of "$1")
	grep -qE "^($2) Passed\$" <<<"$ran"
}
ran_all() {
	local ran missing others
	ran=$(tests_of "$1" | sort)
	missing=$(comm -23 <(sort <<<"$2") <(sed 's/ .*//' <<<"$ran") | xargs)
	[ -z "$missing" ] || { echo "did not run: $missing"; return 1; }
	others=$(awk '$2 != "Passed"' <<<"$ran" | xargs)
	[ -z "$others" ] || { echo "did not pass every test: $others"; return 1; }
}

# outcome STEP [PLATFORM...]: what a step must have made, read from what
# it made (under build/, and the logs in $logs), apart from the settings
# meant to make it; it fails through die. The release step's release holds
# a file of each PLATFORM.
outcome() {
	local step=$1 f p missing symbols
	shift
	case $step in
	asan)
		# The program and a suite carry the sanitizers' runtime.
		# (read whole: grep -q would end nm early, and fail the pipe)
		for f in build/asan/handix build/asan/tests/cli_test; do
			symbols=$(nm "$f")
			grep -q ' __asan_init$' <<<"$symbols" || die "asan: $f is not built with AddressSanitizer"
			grep -q ' __ubsan_handle_' <<<"$symbols" ||
				die "asan: $f is not built with UndefinedBehaviorSanitizer"
		done
		;;
	coverage)
		# Every source of the program's folders is in the report, but the
		# one that only Windows builds.
		missing=$(for f in app/*.cpp hand/*.cpp cards/*.cpp text/*.cpp; do
			[ "$f" = text/pk_binmode.cpp ] ||
				grep -q "^$f  *[0-9]" "$logs/coverage.workflow.log" || echo "$f"
		done | xargs)
		[ -z "$missing" ] || die "coverage: the report leaves out $missing"
		;;
	ci | release)
		# The release is published, signed, and is what its sums say.
		f=$(echo build/ci/dist/handix-*/SHA256SUMS)
		[ -f "$f" ] || die "$step: no release is published in build/ci/dist"
		(cd "${f%/*}" && sha256sum --strict --quiet -c SHA256SUMS) ||
			die "$step: the release in ${f%/*} is not what its SHA256SUMS says"
		[ -f "$f.asc" ] || die "$step: the release in ${f%/*} is not signed"
		missing=""
		for p; do
			[ -n "$(find "${f%/*}" -name "handix*[_-]$p.deb" -o -name "handix-*-linux-$p.tar.gz" \
				-o -name "handix-*-$p.zip")" ] || missing+=" $p"
		done
		[ -z "$missing" ] || die "$step: the release in ${f%/*} lacks the platforms$missing"
		;;
	fuzz)
		# The bounded run reached its million inputs.
		f=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/fuzz.tests.log" | tail -n 1)
		[ "${f:-0}" -ge 1000000 ] || die "fuzz: the fuzzer ran ${f:-no} inputs, not a million"
		;;
	esac
	return 0
}
