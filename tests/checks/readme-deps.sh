#!/bin/sh
# readme-deps.sh README DEPS: the packages that the README's two commands
# (its first sh block) install are the build and the test set of DEPS
# (.ci/deps), in that order.
set -eu
blocks=$(sh "${0%/*}/readme-blocks.sh" "$1")
n=0
for set in build test; do
	n=$((n + 1))
	line=$(printf '%s\n' "$blocks" | awk -F'\t' -v n="$n" '$1 == 1 && ++i == n { print $4 }')
	got=$(printf '%s\n' "$line" | sed -n 's/^sudo apt-get update && sudo apt-get install -y \([^&]*\) && .*/\1/p' | xargs)
	want=$(sh "$2" --list "$set")
	[ "$got" = "$want" ] || {
		echo "readme-deps: $1: command $n installs '$got', not the $set set of $2: '$want'"
		exit 1
	}
done
echo "readme-deps: $1: its two commands install the build and the test set of $2"
