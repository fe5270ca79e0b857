#!/bin/sh
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# platforms.sh DOC NAME...: the table of DOC's "## Other machines" section
# has a row for each platform NAME (each toolchain file of cmake/arch/ and
# cmake/windows/) and no other; each platform's own tree checks what its
# row says (platform.sh).
set -eu
doc=$1
shift
rows=$(awk '/^## / { inside = ($0 == "## Other machines") }
	inside && /^\| `/ { split($0, c, "`"); print c[2] }' "$doc" | LC_ALL=C sort)
for n; do
	printf '%s\n' "$rows" | grep -qxF -- "$n" ||
		{ echo "platforms: $doc's table of the other machines has no row of $n"; exit 1; }
done
for r in $rows; do
	case " $* " in
	*" $r "*) ;;
	*) echo "platforms: $doc's table of the other machines has a row of $r, which no toolchain file is"; exit 1 ;;
	esac
done
echo "platforms: $doc's table of the other machines has a row for each of $*"
