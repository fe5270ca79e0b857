#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# zip.sh ZIP MEMBERS EXE LICENSE NOTICES EPOCH: proves the Windows zip ZIP
# (cmake/windows/zip.cmake): its members are MEMBERS (a list apart by
# commas) and nothing else, each of the time EPOCH; its handix.exe is the
# same bytes as EXE, the exe the suites ran; LICENSE.txt and NOTICES.txt
# are LICENSE and NOTICES with CR LF line ends; MANUAL.txt is the manual
# page as plain text, and README.txt its name, its Windows part and its
# exit status, both plain ASCII with CR LF line ends. Each failure names
# what does not hold.
set -euo pipefail
zip=$1 members=$2 exe=$3 licence=$4 notices=$5 epoch=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "zip: $zip: $*"; exit 1; }

[ -f "$zip" ] || fail "no such file"
names=$(unzip -Z1 "$zip" | LC_ALL=C sort | paste -sd ' ') || fail "unzip cannot read it"
want=$(tr , '\n' <<<"$members" | LC_ALL=C sort | paste -sd ' ')
[ "$names" = "$want" ] || fail "holds '$names', not '$want'"
unzip -q "$zip" -d "$work/x" || fail "cannot be unpacked"
cmp -s "$work/x/handix.exe" "$exe" || fail "its handix.exe is not $exe"
for pair in "LICENSE.txt=$licence" "NOTICES.txt=$notices"; do
	m=${pair%%=*}
	sed 's/$/\r/' "${pair#*=}" >"$work/want"
	cmp -s "$work/x/$m" "$work/want" || fail "its $m is not ${pair#*=} with CR LF line ends"
done
for m in MANUAL.txt README.txt; do
	[ -s "$work/x/$m" ] || fail "its $m is empty"
	! grep -q $'[^\r]$\|^$' "$work/x/$m" || fail "its $m has a line without CR LF"
	! LC_ALL=C grep -q $'[\x01-\x08\x1b\x7f-\xff]' "$work/x/$m" ||
		fail "its $m is not plain ASCII text (overstrikes, escapes)"
done
grep -q $'^NAME\r$' "$work/x/MANUAL.txt" && grep -q $'^EXAMPLES\r$' "$work/x/MANUAL.txt" ||
	fail "its MANUAL.txt is not the rendered manual page"
for heading in NAME 'ON WINDOWS' 'EXIT STATUS'; do
	grep -q "^$heading"$'\r$' "$work/x/README.txt" || fail "its README.txt has no $heading"
done
grep -q 'MANUAL.txt' "$work/x/README.txt" || fail "its README.txt does not say where the manual is"
times=$(TZ=UTC0 zipinfo -T "$zip" | awk '/^[-d]/ { print $7 }' | sort -u)
[ "$times" = "$(TZ=UTC0 date -d "@$epoch" +%Y%m%d.%H%M%S)" ] ||
	fail "its members' times are '$(echo $times)', not the time $epoch"
echo "zip: $zip: ${want} with the exe the suites ran, CR LF plain text, the time $epoch"
