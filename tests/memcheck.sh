#!/bin/sh
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# Runs the program under valgrind's memcheck with hands of each outcome.
# Any memory error fails, and so does any block still held at exit that the
# design does not account for: the program keeps every block it allocates
# until it ends, one trimmed copy per card examined by each of the three
# stages that trim, the rank and suit arrays, and the escaped copy of a
# detail that holds a line feed.
set -eu
valgrind=$1
handix=$2
fail=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# check BLOCKS CARD...: BLOCKS is the number of blocks held at exit.
check() {
	want=$1
	shift
	status=0
	"$valgrind" --error-exitcode=99 --leak-check=full \
	    --errors-for-leak-kinds=none --show-leak-kinds=none \
	    "$handix" "$@" >/dev/null 2>"$log" || status=$?
	if [ "$status" = 99 ]; then
		echo "memcheck: errors for: $*"
		cat "$log"
		fail=1
		return
	fi
	# Every hand here gets its line with status 0.
	if [ "$status" != 0 ]; then
		echo "memcheck: the program ended with status $status for: $*"
		cat "$log"
		fail=1
		return
	fi
	# The status says errors only while valgrind is asked to; its summary
	# says them always.
	if ! grep -q 'ERROR SUMMARY: 0 errors from 0 contexts' "$log"; then
		echo "memcheck: valgrind reports errors for: $*"
		cat "$log"
		fail=1
		return
	fi
	held=$(sed -n 's/.*in use at exit: [0-9,]* bytes in \([0-9,]*\) blocks.*/\1/p' "$log")
	if [ "$held" != "$want" ]; then
		echo "memcheck: $held blocks held at exit, not $want, for: $*"
		cat "$log"
		fail=1
	fi
}
# Accepted and repeated hands: 5 + 5 + 5 trimmed copies and two arrays.
check 17 10H JH QH KH AH
check 17 ' 10H' 'JH	' KS 8C 5S
check 17 AS AD AH 2C 2D
check 17 2C 3D 4H KS KD
check 17 AS KD 2C 9H AS
check 18 'AS
' KD 2C 9H 'AS
'
# A bad card: one trimmed copy per card examined up to it.
check 2 2H XH 0H 3D 4C
check 1 11H 3D 4C 5S 8H
check 1 10h 3D 4C 5S 8H
check 2 'X
H' 3D 4C 5S 8H
check 0
check 0 1 2 3 4 5 6
[ "$fail" = 0 ] && echo "memcheck: no errors, every block held at exit accounted for"
exit "$fail"
