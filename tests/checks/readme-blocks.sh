#!/bin/sh
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# readme-blocks.sh DOC: the lines of the sh blocks of the Markdown file
# DOC (the README, HACKING.md), the one reader of them for every step that
# runs them, one a line as BLOCK<TAB>LINENO<TAB>HEADING<TAB>TEXT: the
# block's number from 1, the line's number in DOC, the "## " or "### "
# heading it stands under, and the line. Fails where a block does not
# end, or none is found.
set -eu
awk -v file="$1" '
	/^###? / && !inside { heading = $0 }
	inside && $0 == "```" { inside = 0; next }
	inside { printf "%d\t%d\t%s\t%s\n", n, NR, heading, $0; next }
	$0 == "```sh" { inside = 1; n++ }
	END {
		if (inside) { print "readme-blocks: " file ": an sh block that does not end" > "/dev/stderr"; exit 1 }
		if (!n) { print "readme-blocks: " file ": no sh block" > "/dev/stderr"; exit 1 }
	}' "$1"
