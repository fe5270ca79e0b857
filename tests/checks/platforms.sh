#!/bin/sh
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# platforms.sh [--write] README TABLE: the table of the README's "Other
# machines" section is TABLE, which CMake writes from the toolchain files
# (cmake/platforms.cmake); with --write, puts TABLE in its place.
set -eu
write=false
[ "$1" != --write ] || { write=true; shift; }
table() { awk '/^## / { inside = ($0 == "## Other machines") } inside && /^\|/' "$1"; }
if "$write"; then
	[ -n "$(table "$1")" ] || { echo "platforms: no table under the README's '## Other machines'"; exit 1; }
	awk -v t="$2" '/^## / { inside = ($0 == "## Other machines") }
		inside && /^\|/ { if (!done) { while ((getline l < t) > 0) print l; done = 1 } next }
		{ print }' "$1" >"$1.new"
	mv "$1.new" "$1"
	echo "platforms: the README's table is that of the toolchain files"
	exit 0
fi
if ! table "$1" | diff -u --label "README (Other machines)" --label "the toolchain files" - "$2"; then
	echo "platforms: the README's table of platforms and the toolchain files differ (above): cmake --build build/ci --target platforms-table writes it"
	exit 1
fi
echo "platforms: the README's table is that of the toolchain files ($(($(wc -l <"$2") - 2)) platforms)"
