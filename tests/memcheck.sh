#!/bin/sh
# Runs the program under valgrind's memcheck with a hand of each outcome;
# any memory error or leak fails the run.
set -eu
valgrind=$1
handix=$2
fail=0
check() {
	if ! "$valgrind" -q --error-exitcode=99 --leak-check=full \
	    --show-leak-kinds=all --errors-for-leak-kinds=all \
	    "$handix" "$@" >/dev/null 2>memcheck.err; then
		echo "memcheck: errors for: $*"
		cat memcheck.err
		fail=1
	fi
}
check 10H JH QH KH AH
check ' 10H' 'JH	' KS 8C 5S
check AS AD AH 2C 2D
check 2H XH 0H 3D 4C
check 11H 3D 4C 5S 8H
check 10h 3D 4C 5S 8H
check AS KD 2C 9H AS
check 'X
H' 3D 4C 5S 8H
check
check 1 2 3 4 5 6
rm -f memcheck.err
[ "$fail" = 0 ] && echo "memcheck: no errors"
exit "$fail"
