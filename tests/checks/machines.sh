#!/bin/sh
# machines.sh README TABLE: the table of the README's "Other machines"
# section is TABLE, which CMake writes from the toolchain files.
set -eu
got=$(awk '/^## / { inside = ($0 == "## Other machines") } inside && /^\|/' "$1")
if ! printf '%s\n' "$got" | diff -u --label "README (Other machines)" --label "cmake/arch/" - "$2"; then
	echo "machines: the README's table of other machines and the toolchain files differ (above)"
	exit 1
fi
echo "machines: the README's table is that of the toolchain files ($(($(wc -l <"$2") - 2)) machines)"
