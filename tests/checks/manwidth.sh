#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# Renders a manual page with man -l and with mandoc at widths from 40 to
# 200 columns and fails where a hand, five card texts in a row, is split
# across lines or not one space apart, naming the hand, the renderer and
# the width. Every rendering must show the same hands as the first, so
# that a page that renders short, or a hand mangled some other way, fails
# too.
#   manwidth.sh MANPAGE
set -u
export LC_ALL=C.UTF-8
page=$1
fail=0
say() {
	echo "manwidth: $*"
	fail=1
}
[ -r "$page" ] || { say "$page: cannot be read"; exit 1; }
for tool in man:man-db mandoc:mandoc col:bsdextrautils; do
	command -v "${tool%:*}" >/dev/null ||
		say "${tool%:*} not found: apt-get install -y ${tool#*:}"
done
[ "$fail" = 0 ] || exit 1

# render RENDERER WIDTH: the page as plain text.
render() {
	case $1 in
	man) MANWIDTH=$2 man -l "$page" 2>&1 ;;
	mandoc) mandoc -Tascii -O width="$2" "$page" 2>&1 | col -b ;;
	esac
}

# The hands of a rendering, one a line: the line the hand starts on, the
# line it ends on, whether its card texts stand one space apart there
# ("single") or not ("wide"), and its card texts. A card text here is a
# rank of one or two upper-case letters or digits and a last upper-case
# letter or digit, or digits and a lower-case letter (10h); punctuation
# after one ends the hand. A no-break space is a space.
hands() {
	sed 's/\xc2\xa0/ /g' | awk '
	function flush() {
		if (n >= 5)
			print first, last, (index(start, hand) ? "single" : "wide"), hand
		n = 0
		hand = ""
	}
	{
		for (i = 1; i <= NF; i++) {
			word = $i
			end = sub(/[,.;:)]+$/, "", word)
			if (word !~ /^[0-9A-Z][0-9A-Z]?[0-9A-Z]$/ && word !~ /^[0-9][0-9]?[a-z]$/) {
				flush()
				continue
			}
			if (n == 0) {
				first = NR
				start = $0
			}
			last = NR
			hand = hand (n ? " " : "") word
			n++
			if (end)
				flush()
		}
	}
	END { flush() }'
}

reference=""
for renderer in man mandoc; do
	for width in $(seq 40 10 200); do
		where="$renderer at width $width"
		text=$(render "$renderer" "$width")
		found=$(hands <<<"$text")
		if [ -z "$found" ]; then
			say "$where: no hand found in the rendered page"
			continue
		fi
		while read -r first last spacing hand; do
			if [ "$first" != "$last" ]; then
				say "$where: the hand $hand is split across lines $first and $last"
			elif [ "$spacing" != single ]; then
				say "$where: the hand $hand is not one space apart on line $first"
			fi
		done <<<"$found"
		list=$(cut -d' ' -f4- <<<"$found")
		if [ -z "$reference" ]; then
			reference=$list reference_where=$where
		elif [ "$list" != "$reference" ]; then
			say "$where shows other hands than $reference_where:" \
				"$(diff <(echo "$reference") <(echo "$list") | sed -n 's/^[<>] //p' | paste -sd, -)"
		fi
	done
done
[ "$fail" = 0 ] && echo "manwidth: $page: $(wc -l <<<"$reference") hands, each whole and one space apart, with man and mandoc at 40 to 200 columns"
exit "$fail"
