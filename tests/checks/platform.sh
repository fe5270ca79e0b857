#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# platform.sh DOC PLATFORM RELEASE HOST EMULATOR COMPILER HAND LINE BINARY...:
# the row of PLATFORM in DOC's table of the other machines (HACKING.md) is
# true of the tree that built BINARY...: what its `file` column says (one
# of its wordings, "or" between them) is what file(1) says of each
# BINARY; its compiler package is the Debian package that holds COMPILER;
# its Debian column names RELEASE, this machine's; and its emulator
# column names EMULATOR, the tree's, or, where that is "-", says "none on
# HOST" (this machine's architecture), and the binary, started itself,
# writes LINE for HAND. A binary that the tree runs under an emulator does
# not run here without it (where binfmt_misc has a handler, as of qemu or
# wine, it would start all the same, so there that proves nothing and is
# not asked).
set -euo pipefail
doc=$1 p=$2 release=$3 host=$4 emulator=${5#-} compiler=$6 hand=$7 line=$8
shift 8
fail() { echo "platform: $p: $*"; exit 1; }
row=$(awk -v p="| \`$p\` |" '/^## / { inside = ($0 == "## Other machines") }
	inside && index($0, p) == 1' "$doc")
[ -n "$row" ] || fail "$doc's table of the other machines has no row of $p"
IFS='|' read -r _ _ _ says package emulates debian _ <<<"$row"
cell() { sed 's/^ *//; s/ *$//' <<<"$1"; }
says=$(cell "$says") package=$(cell "$package") emulates=$(cell "$emulates") debian=$(cell "$debian")

for bin; do
	got=$(file -b "$bin")
	found=false
	# Each wording, `...` or `...`.
	while read -r w; do
		[[ $got != *"$w"* ]] || found=true
	done < <(grep -o '`[^`]*`' <<<"$says" | tr -d '`')
	"$found" || fail "file says '$got' of $bin, which the row's $says does not"
done
owner=$(dpkg-query -S "$compiler" 2>/dev/null | head -n 1 | sed "s/: .*//") ||
	fail "no Debian package holds the compiler $compiler"
# The row's package holds it, or depends on the package that does.
row_package=$(tr -d '`' <<<"$package")
depends=$(dpkg-query -W -f='${Depends}' "$row_package" 2>/dev/null | tr ',' '\n' | sed 's/ *(.*//; s/^ *//')
[ "$owner" = "$row_package" ] || grep -qxF -- "$owner" <<<"$depends" ||
	fail "the compiler $compiler is of $owner, which the row's $package does not install"
[[ ", $debian, " = *", $release, "* ]] ||
	fail "the row names the Debian releases $debian, not this one, $release"
if [ -n "$emulator" ]; then
	[[ $emulates = *"\`${emulator##*/}\`"* ]] ||
		fail "the tree runs its binaries under ${emulator##*/}, which the row's $emulates does not name"
	if [ -z "$(ls /proc/sys/fs/binfmt_misc 2>/dev/null | grep -vx 'register\|status')" ]; then
		# shellcheck disable=SC2086
		[ "$("$1" $hand 2>/dev/null)" != "$line" ] ||
			fail "$1 runs here without ${emulator##*/}, yet the tree runs it under it"
	fi
else
	[[ $emulates = "none on $host"* ]] ||
		fail "this $host machine runs the binaries itself, which the row's $emulates does not say"
	# shellcheck disable=SC2086
	[ "$("$1" $hand 2>/dev/null)" = "$line" ] || fail "$1 does not run here by itself"
fi
echo "platform: $p: HACKING.md's row is true here: file says it, $owner built it, Debian $release, ${emulator:-none on $host}"
