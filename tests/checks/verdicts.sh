#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# verdicts.sh PROGRAM TSV SOURCE README MANUAL PACKAGE: the lines of TSV
# (tests/verdicts.tsv) are the program's, and the documents list its
# categories:
# - PROGRAM writes each line of TSV that has a hand, for that hand; where
#   it writes another, the check names every file of SOURCE that still
#   holds the text of TSV, as words, TSV among them;
# - the README's categories ("The categories, best first: `A`, ..."), the
#   manual's (each .It Li of its Categories) and the package description
#   of PACKAGE ("from A" ... "down to Z") are those of TSV, in its order.
# Every failure is said before it exits.
set -uo pipefail
program=$1 tsv=$2 src=$3 readme=$4 manual=$5 package=$6
# The program keeps its blocks until it ends, by design.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
failed=0
say() { echo "verdicts: $*"; failed=1; }
# places TEXT: the files of SOURCE, and their lines, that hold TEXT.
places() {
	(
		cd "$src" || exit
		{ git ls-files 2>/dev/null || find . -name build -prune -o -type f -print; } |
			sed 's|^\./||' | grep -v '^build/' | tr '\n' '\0' |
			xargs -0 grep -nwF -- "$1" 2>/dev/null | cut -d: -f1,2 | xargs
	)
}

n=0
while IFS=$'\t' read -r kind name text hand detail; do
	[ -n "${hand:-}" ] || continue
	n=$((n + 1))
	want=$text
	[ -z "${detail:-}" ] || want="$text $detail"
	# shellcheck disable=SC2086
	got=$("$program" $hand 2>&1)
	[ "$got" = "$want" ] ||
		say "$program writes '$got' for $hand, not '$want' ($kind $name of $tsv);" \
			"'$text' is still in: $(places "$text")"
done < <(grep -v '^#' "$tsv")
[ "$n" -gt 0 ] || say "$tsv gives no hand"

mapfile -t categories < <(awk -F'\t' '$1 == "verdict" { print $3 }' "$tsv")
want=$(printf '%s, ' "${categories[@]}")
# list WHERE ITEM...: the categories a document lists.
list() {
	local where=$1 got
	shift
	got=$(printf '%s, ' "$@")
	[ "$got" = "$want" ] || say "$where lists the categories '${got%, }', not those of $tsv: '${want%, }'"
}
mapfile -t items < <(tr '\n' ' ' <"$readme" | sed -n 's/.*The categories, best first: \([^.]*\)\..*/\1/p' |
	grep -o '`[^`]*`' | tr -d '`')
list "$readme" "${items[@]}"
mapfile -t items < <(sed -n '/^\.Ss Categories$/,/^\.El$/s/^\.It Li //p' "$manual" | sed 's/\\&//g')
list "$manual" "${items[@]}"
description=$(grep '^set(CPACK_PACKAGE_DESCRIPTION ' "$package" | sed 's/\\n/ /g')
first=${categories[0]} last=${categories[${#categories[@]} - 1]}
[[ $description = *"from $first "*"down to $last,"* ]] ||
	say "$package: the package description does not run from $first down to $last"
[ "$failed" = 0 ] || exit 1
echo "verdicts: $program writes the $n lines of $tsv for their hands, and $readme, $manual and $package list its ${#categories[@]} categories"
