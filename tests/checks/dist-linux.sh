#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# dist-linux.sh TARBALL DEB EPOCH EMULATOR HAND LINE REJECTED REJECTED-LINE
# MEMBERS: the Linux tarball TARBALL of the release (cmake/dist.cmake)
# holds, under one folder named as the tarball, the files MEMBERS (a list
# apart by commas) and their folders, and nothing else: bin/handix, the
# packaged bytes of DEB, and share/man/man1/handix.1, the page DEB holds,
# among them; every member is of owner 0 with the time
# EPOCH. Its program writes LINE for HAND and REJECTED-LINE for REJECTED
# with nothing beside it: natively (EMULATOR "-"), in a root that holds
# nothing but the unpacked tarball, which only root may enter (elsewhere
# that run is skipped, status 77); under EMULATOR with -L at an empty
# folder, so that no library of that machine can serve it. Unpacked into
# a prefix, man -M PREFIX/share/man finds its page.
set -euo pipefail
tarball=$1 deb=$2 epoch=$3 emulator=${4#-} hand=$5 line=$6 rejected=$7 rejected_line=$8
members=$9
fail() { echo "dist-linux: $tarball: $*"; exit 1; }
[ -f "$tarball" ] || fail "no such file"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
top=${tarball##*/}
top=${top%.tar.gz}
# The files and each folder on their way.
want=$(tr ',' '\n' <<<"$members" | awk -v top="$top/" '{
	print top $0; n = split($0, part, "/"); path = top
	for (i = 1; i < n; i++) { path = path part[i] "/"; print path } } END { print top }' | sort -u)
got=$(tar -tzf "$tarball" | sort) || fail "tar cannot read it"
[ "$got" = "$want" ] || fail "holds '$(echo $got)', not '$(echo $want)'"
times=$(gzip -dc "$tarball" | sh "${0%/*}/tar-times.sh")
[ "$times" = "$epoch" ] || fail "member times are not $epoch: $(echo $times)"
[ -z "$(tar -tvzf "$tarball" --numeric-owner | awk '$2 != "0/0"')" ] || fail "a member is not of owner 0/0"
mkdir "$work/root" "$work/x" "$work/empty" "$work/prefix"
tar -xzf "$tarball" -C "$work/root" --strip-components=1
dpkg-deb -x "$deb" "$work/x"
cmp -s "$work/root/bin/handix" "$work/x/usr/bin/handix" || fail "its bin/handix is not the packaged one of $deb"
zcat "$work/x/usr/share/man/man1/handix.1.gz" | cmp -s - "$work/root/share/man/man1/handix.1" ||
	fail "its share/man/man1/handix.1 is not the page of $deb"
tar -xzf "$tarball" -C "$work/prefix" --strip-components=1
# Read whole: grep -q would end man early, and fail the pipe.
page=$(MANPAGER=cat MANWIDTH=80 man -M "$work/prefix/share/man" handix 2>/dev/null) || true
grep -q '^NAME' <<<"$page" ||
	fail "man -M PREFIX/share/man handix does not show its page"

how="in a root of nothing but the tarball"
[ -z "$emulator" ] || how="under $emulator -L an empty folder"
# run HAND LINE STREAM: LINE on STREAM (out or err), nothing on the other.
. "${0%/*}/bounded.sh"
run() {
	local other=err
	[ "$3" = out ] || other=out
	# shellcheck disable=SC2086
	if [ -n "$emulator" ]; then
		bounded 60 "$work/out" "$work/err" "$emulator" -L "$work/empty" "$work/root/bin/handix" $1
	else
		bounded 60 "$work/out" "$work/err" env -i /usr/sbin/chroot "$work/root" /bin/handix $1
	fi
	printf '%s\n' "$2" >"$work/want"
	[ "$status" = 0 ] && cmp -s "$work/$3" "$work/want" && [ ! -s "$work/$other" ] ||
		fail "its bin/handix, run $how on $1," \
			"gave status $status, '$(head -c 200 "$work/out")' and '$(head -c 200 "$work/err")', not '$2'"
}
if [ -z "$emulator" ] && [ "$(id -u)" != 0 ]; then
	echo "dist-linux: $tarball: contents, times, man -M; the run in a root of nothing but the tarball skipped, for only root may enter one"
	exit 77
fi
run "$hand" "$line" out
run "$rejected" "$rejected_line" err
echo "dist-linux: $tarball: contents, times, the packaged bytes, man -M, and its program's runs $how"
