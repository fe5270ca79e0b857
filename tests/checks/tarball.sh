#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# tarball.sh TARBALL DEB EPOCH EMULATOR HAND LINE REJECTED REJECTED-LINE
# MEMBERS: the Linux tarball TARBALL, for any Linux, unpacks into a prefix
# as the README does it (tar -xzf TARBALL -C PREFIX) and leaves every
# folder that was there as it was, mode and time, private ones included;
# the README's removal (each member it lists, removed) leaves the prefix
# as it was before. It holds the files MEMBERS (a list apart by commas)
# and nothing else, not even a folder's entry, each of owner 0 with the
# time EPOCH; its bin/handix is the packaged binary of DEB, its page the
# page of DEB, which man -M PREFIX/share/man finds; and its program
# writes LINE for HAND and REJECTED-LINE for REJECTED with nothing beside
# it, natively in an empty environment (EMULATOR "-"), or under EMULATOR
# with -L at an empty folder, so that no library of that machine can
# serve it.
set -euo pipefail
tarball=$1 deb=$2 epoch=$3 emulator=${4#-} hand=$5 line=$6 rejected=$7 rejected_line=$8
members=$9
fail() { echo "tarball: $tarball: $*"; exit 1; }
[ -f "$tarball" ] || fail "no such file"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# state FOLDER: each path under it with its type and mode. A file added
# to a folder makes the folder's time the present; an entry of the
# archive for it would make it the archive's.
state() { (cd "$1" && find . -printf '%p %y %m\n' | LC_ALL=C sort); }

# A prefix as a user's ~/.local may be: private folders, a file of its own.
prefix=$work/prefix
mkdir -p "$prefix/bin" "$prefix/share/man/man1" "$prefix/share/doc"
echo mine >"$prefix/bin/mine"
chmod 700 "$prefix" "$prefix/bin" "$prefix/share" "$prefix/share/man" "$prefix/share/doc"
touch -d @1000000000 "$prefix"/bin "$prefix"/share "$prefix"/share/man "$prefix"/share/man/man1 \
	"$prefix"/share/doc "$prefix"
before=$(state "$prefix")
tar -xzf "$tarball" -C "$prefix" || fail "tar cannot unpack it"
after=$(state "$prefix")
# Each path that was there: how it was, and how it is.
changed=$(join <(echo "$before") <(echo "$after") | awk '$2 != $4 || $3 != $5 {
	print substr($1, 3) ": mode " $3 ", now " $5 }')
[ -z "$changed" ] || fail "unpacked into a prefix, it changed the folder $(head -n 1 <<<"$changed")"
dated=$(cd "$prefix" && find . -type d -newermt @$((epoch - 1)) ! -newermt @$((epoch + 1)) | head -n 1)
[ -z "$dated" ] || fail "unpacked into a prefix, it gave the folder ${dated#./} its own time"
# The README's removal: the files it lists, and no folder. What is left
# is what was there, and the folders that the unpacking made, empty.
tar -tzf "$tarball" | (cd "$prefix" && xargs rm -f --)
removed=$(state "$prefix")
left=$(comm -13 <(echo "$before") <(echo "$removed") | awk '$2 != "d"' | paste -sd, -)
[ -z "$left" ] || fail "the files it lists, removed, leave $left in the prefix"
gone=$(comm -23 <(echo "$before") <(echo "$removed") | paste -sd, -)
[ -z "$gone" ] || fail "the files it lists, removed, take $gone from the prefix"

got=$(tar -tzf "$tarball" | LC_ALL=C sort) || fail "tar cannot read it"
want=$(tr ',' '\n' <<<"$members" | LC_ALL=C sort)
[ "$got" = "$want" ] || fail "holds '$(echo $got)', not '$(echo $want)'"
times=$(gzip -dc "$tarball" | sh "${0%/*}/tar-times.sh")
[ "$times" = "$epoch" ] || fail "member times are not $epoch: $(echo $times)"
[ -z "$(tar -tvzf "$tarball" --numeric-owner | awk '$2 != "0/0"')" ] || fail "a member is not of owner 0/0"

mkdir "$work/root" "$work/x" "$work/empty"
tar -xzf "$tarball" -C "$work/root"
dpkg-deb -x "$deb" "$work/x"
cmp -s "$work/root/bin/handix" "$work/x/usr/bin/handix" || fail "its bin/handix is not the packaged one of $deb"
cmp -s "$work/root/share/man/man1/handix.1.gz" "$work/x/usr/share/man/man1/handix.1.gz" ||
	fail "its share/man/man1/handix.1.gz is not the page of $deb"
# Read whole: grep -q would end man early, and fail the pipe.
page=$(MANPAGER=cat MANWIDTH=80 man -M "$work/root/share/man" handix 2>/dev/null) || true
grep -q '^NAME' <<<"$page" || fail "man -M PREFIX/share/man handix does not show its page"

how="natively, in an empty environment"
[ -z "$emulator" ] || how="under $emulator -L an empty folder"
# run HAND LINE STREAM: LINE on STREAM (out or err), nothing on the other.
run() {
	local other=err status=0
	[ "$3" = out ] || other=out
	# shellcheck disable=SC2086
	if [ -n "$emulator" ]; then
		timeout 60 "$emulator" -L "$work/empty" "$work/root/bin/handix" $1 >"$work/out" 2>"$work/err" ||
			status=$?
	else
		timeout 60 env -i "$work/root/bin/handix" $1 >"$work/out" 2>"$work/err" || status=$?
	fi
	[ "$status" != 124 ] || fail "its bin/handix, run $how on $1, did not end in 60 s"
	printf '%s\n' "$2" >"$work/want"
	[ "$status" = 0 ] && cmp -s "$work/$3" "$work/want" && [ ! -s "$work/$other" ] ||
		fail "its bin/handix, run $how on $1," \
			"gave status $status, '$(head -c 200 "$work/out")' and '$(head -c 200 "$work/err")', not '$2'"
}
run "$hand" "$line" out
run "$rejected" "$rejected_line" err
echo "tarball: $tarball: unpacked into a prefix and removed again, it leaves it as it was; its files, times and owner, the packaged bytes, man -M, and its program's runs $how"
