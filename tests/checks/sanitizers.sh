#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# sanitizers.sh NM SANITIZERS OBJECT...: the sanitizers SANITIZERS (a list
# apart by commas of address and undefined) instrument the program's own
# code, as NM reads each OBJECT's symbols: every object calls the address
# sanitizer's runtime (each reference and its module's set-up go through
# it), and at least one the undefined-behaviour sanitizer's handlers,
# which only code with a check it can fail calls. A runtime linked into a
# program of uninstrumented objects proves neither.
set -euo pipefail
nm=$1
list=$2
IFS=, read -ra sanitizers <<<"$list"
shift 2
# CTest hands a generator expression's list over as one argument.
IFS=';' read -ra objects <<<"$*"
set -- "${objects[@]}"
ubsan=0
for o; do
	symbols=$("$nm" -u "$o") || { echo "sanitizers: $nm cannot read $o"; exit 1; }
	for s in "${sanitizers[@]}"; do
		case $s in
		address)
			grep -q ' __asan_' <<<"$symbols" ||
				{ echo "sanitizers: $o calls no address sanitizer routine"; exit 1; }
			;;
		undefined) ! grep -q ' __ubsan_handle_' <<<"$symbols" || ubsan=$((ubsan + 1)) ;;
		*) echo "sanitizers: no such sanitizer $s"; exit 2 ;;
		esac
	done
done
if [[ ",$list," = *,undefined,* ]] && [ "$ubsan" = 0 ]; then
	echo "sanitizers: none of the $# objects calls an undefined-behaviour sanitizer handler"
	exit 1
fi
echo "sanitizers: each of the $# objects of the program's routines calls the runtime of ${sanitizers[*]}"
