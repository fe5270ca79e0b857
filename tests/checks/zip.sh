#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# zip.sh ZIP MEMBERS EXE LICENSE README EMULATOR HAND LINE REJECTED
# REJECTED-LINE: proves the Windows zip ZIP (cmake/windows/zip.cmake): its
# members are MEMBERS (a list apart by commas), in that order, handix.exe the
# same bytes as EXE, LICENSE.txt and README.txt the same text as LICENSE
# and README with CR LF line ends, MANUAL.txt the manual page as plain
# text, one time for every member, and that its handix.exe, run under
# EMULATOR ("-": the exe itself), writes LINE for HAND and REJECTED-LINE for
# REJECTED. Each failure names what does not hold.
set -euo pipefail
zip=$1
members=$2
exe=$3
licence=$4
readme=$5
emulator=${6#-}
samples=("$7" "$8" "$9" "${10}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "zip: $zip: $*"; exit 1; }

[ -f "$zip" ] || fail "no such file"
names=$(unzip -Z1 "$zip" | tr '\n' ' ') || fail "unzip cannot read it"
want="${members//,/ } "
[ "$names" = "$want" ] || fail "holds '$names', not '$want'"
unzip -q "$zip" -d "$work/x" || fail "cannot be unpacked"
cmp -s "$work/x/handix.exe" "$exe" || fail "its handix.exe is not $exe"
for pair in "LICENSE.txt=$licence" "README.txt=$readme"; do
	m=${pair%%=*}
	sed 's/$/\r/' "${pair#*=}" >"$work/want"
	cmp -s "$work/x/$m" "$work/want" || fail "its $m is not ${pair#*=} with CR LF line ends"
done
page=$work/x/MANUAL.txt
[ -s "$page" ] || fail "its MANUAL.txt is empty"
! grep -q $'[^\r]$\|^$' "$page" || fail "its MANUAL.txt has a line without CR LF"
! LC_ALL=C grep -q $'[\x01-\x08\x1b\x7f-\xff]' "$page" ||
	fail "its MANUAL.txt is not plain ASCII text (overstrikes, escapes)"
grep -q $'^NAME\r$' "$page" && grep -q 'handix' "$page" ||
	fail "its MANUAL.txt is not the rendered manual page"
times=$(zipinfo -T "$zip" | awk '/^[-d]/ { print $7 }' | sort -u | wc -l)
[ "$times" = 1 ] || fail "its members have $times different times"

. "${0%/*}/bounded.sh"
run() { # HAND LINE STREAM: LINE on STREAM (out or err), nothing on the other
	# shellcheck disable=SC2086
	bounded 60 "$work/out" "$work/err" ${emulator:+"$emulator"} "$work/x/handix.exe" $1
	printf '%s\n' "$2" >"$work/want"
	local other=err
	[ "$3" = out ] || other=out
	[ "$status" = 0 ] && cmp -s "$work/$3" "$work/want" && [ ! -s "$work/$other" ] ||
		fail "its handix.exe, run ${emulator:+under $emulator }on $1, gave status $status," \
			"'$(head -c 200 "$work/out" | od -An -c | tr -s ' \n' ' ')'" \
			"and '$(head -c 200 "$work/err")', not '$2'"
}
run "${samples[0]}" "${samples[1]}" out
run "${samples[2]}" "${samples[3]}" err
echo "zip: $zip: ${want% } with the built exe, CR LF text, one time; its exe names ${samples[0]} and rejects ${samples[2]}"
