#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# package.sh DEB ARCH VERSION MANDATE EPOCH EMULATOR HAND LINE REJECTED
# REJECTED-LINE MEMBERS: the Debian package DEB holds the files MEMBERS (a
# list apart by commas, from its root: the program, its manual page,
# copyright, changelog and lintian override), and no other; its fields are
# filled, its Architecture is ARCH and its Version
# the changelog's VERSION; its manual page carries that version and the
# changelog's day MANDATE; every file time is EPOCH; the packaged program,
# run here (under EMULATOR where one is given, else "-"), writes LINE for
# HAND and REJECTED-LINE for REJECTED; and lintian finds no tag at all.
set -euo pipefail
deb=$1 arch=$2 version=$3 mandate=$4 epoch=$5
emulator=${6#-} hand=$7 line=$8 rejected=$9 rejected_line=${10} members=${11}
fail() { echo "package: $deb: $*"; exit 1; }
[ -f "$deb" ] || fail "no such package"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sed 's|^\./||' | sort)
want=$(tr ',' '\n' <<<"$members" | sort)
[ "$files" = "$want" ] || fail "holds the files '$(echo $files)', not '$(echo $want)'"
for field in Package Version Maintainer Section Description; do
	[ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "no $field"
done
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "Architecture is not $arch"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version is not the changelog's $version"

dpkg-deb -x "$deb" "$work/x"
page=$(zcat "$work/x/usr/share/man/man1/handix.1.gz")
grep -qx ".Os handix $version" <<<"$page" || fail "the manual page's .Os is not handix $version"
grep -qx ".Dd $mandate" <<<"$page" || fail "the manual page's .Dd is not the changelog's $mandate"
times=$(dpkg-deb --fsys-tarfile "$deb" | sh "${0%/*}/tar-times.sh")
[ "$times" = "$epoch" ] || fail "file times are not $epoch (the changelog's date or SOURCE_DATE_EPOCH): $(echo $times)"

# run HAND: what the packaged program writes for HAND, on either stream.
run() {
	local status=0
	timeout 60 ${emulator:+"$emulator"} "$work/x/usr/bin/handix" "$@" >"$work/both" 2>&1 || status=$?
	[ "$status" != 124 ] || fail "the packaged program did not end in 60 s on $*"
}
# shellcheck disable=SC2086
run $hand
[ "$(cat "$work/both")" = "$line" ] || fail "the packaged program does not write '$line' for $hand"
# shellcheck disable=SC2086
run $rejected
[ "$(cat "$work/both")" = "$rejected_line" ] ||
	fail "the packaged program does not write '$rejected_line' for $rejected"

status=0
tags=$(lintian --pedantic -I -E "$deb" 2>/dev/null) || status=$?
[ -z "$tags" ] && [ "$status" = 0 ] || { echo "$tags"; fail "lintian: status $status, the tags above"; }
echo "package: $deb: contents, fields, $arch, version $version, manual dated $mandate, file times, the packaged program's runs, lintian clean"
