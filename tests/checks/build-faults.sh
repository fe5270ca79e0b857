#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# build-faults.sh SOURCE FAULT[,FAULT...] CMAKE-ARG...: the program's build,
# configured with the CMAKE-ARGs of the tree under test, refuses each
# FAULT with a line that says what is wrong. In a copy of SOURCE, plants
# each in turn and checks that building the program fails with its line:
#   runtime   a use of the C++ runtime: the program links without it
#   missing   a routine that no source defines, named by the failing link
#   warning   a warning, where the tree makes every warning an error
# (each line as an extended regex)
set -euo pipefail
# The compilers quote in ASCII.
export LC_ALL=C
src=$1
IFS=, read -ra faults <<<"$2"
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/src"
tar -C "$src" --exclude=./build --exclude=./.git -cf - . | tar -C "$work/src" -xf -
cd "$work/src"
cp app/main.cpp text/pk_isdigit.cpp hand/pk_sort.cpp "$work"

plant() {
	case $1 in
	runtime)
		sed -i 's/^\tif (argc != 6) {/\tvoid *(*volatile plant)(size_t) = \&::operator new;\n\t(void)plant;\n&/' \
			app/main.cpp
		cmp -s app/main.cpp "$work/main.cpp" && return 1
		;;
	missing) : >text/pk_isdigit.cpp ;;
	warning)
		sed -i 's/^{$/{\n\tint unused;/' hand/pk_sort.cpp
		cmp -s hand/pk_sort.cpp "$work/pk_sort.cpp" && return 1
		;;
	*) return 1 ;;
	esac
	return 0
}
unplant() { cp "$work/main.cpp" app/; cp "$work/pk_isdigit.cpp" text/; cp "$work/pk_sort.cpp" hand/; }
declare -A says=(
	[runtime]='handix: the program links without the C\+\+ runtime, but app/, hand/, cards/ or text/ uses it \(operator new\(unsigned [a-z ]*\)\)'
	[missing]='handix: the routine pk_isdigit\(int\) is missing'
	[warning]='error: unused variable .unused. \[-Werror(=|,-W)unused-variable\]')

cmake -S . -B build "$@" >"$work/configure.log" 2>&1 ||
	{ cat "$work/configure.log"; echo "build-faults: the copy does not configure"; exit 1; }
cmake --build build --target handix >"$work/clean.log" 2>&1 ||
	{ cat "$work/clean.log"; echo "build-faults: the build fails with nothing planted (above)"; exit 1; }
for fault in "${faults[@]}"; do
	plant "$fault" || { echo "build-faults: nothing planted for $fault"; exit 1; }
	log=$work/$fault.log
	if cmake --build build --target handix >"$log" 2>&1; then
		echo "build-faults: the build took the planted $fault fault"
		exit 1
	fi
	grep -qE -- "${says[$fault]}" "$log" ||
		{ cat "$log"; echo "build-faults: the build failed on the planted $fault fault, not saying why"; exit 1; }
	echo "build-faults: the build refuses the planted $fault fault"
	unplant
done
