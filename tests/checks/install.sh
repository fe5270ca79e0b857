#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# install.sh MODE SOURCE MEMBERS HAND LINE REJECTED REJECTED-LINE:
# configures and builds the release preset of SOURCE in a build folder
# whose name holds each of [, *, ? and a space, installs it (the files of
# MEMBERS, a comma-separated list under the prefix, and no other), uses
# what was installed (the program must write LINE for HAND), uninstalls
# with the uninstall target, and fails unless the folder the prefixes
# live in is exactly as it was, down to each file's bytes and mode; a second
# uninstall must find nothing to do. Once for each case of the table: a
# prefix with a space in its name that already holds other files and
# directories, and an empty one that handix installs into; a fresh one
# two levels below folders that do not exist yet (the install creates
# them, uninstall must remove them); each of them installed twice before
# one uninstall; two prefixes from one build folder, once each, and twice
# each in turn; two prefixes that the installs create under the same new
# folders, installed in one order and in the other. Then a file put into a
# directory the install created must outlive the uninstall. Last, root
# installs system-wide and nobody into its home from nobody's build
# folder: nobody's uninstall removes nobody's install, names each of
# root's files that it may not remove with the command that does, and says
# so again the next time; that command, run by root, removes the rest.
# MODE: install, the cases of the table and of the added file;
# root-and-nobody, the last case, which skips (status 77) where this is
# not root; left-behind, the first case with the install's records lost
# before the uninstall, which must fail.
set -euo pipefail
export LC_ALL=C
mode=$1 src=$2 hand=$4 line=$5
want=$(tr , '\n' <<<"$3" | sort)
cd "$src"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "install: $name: $*"; exit 1; }
if [ "$mode" = root-and-nobody ] && [ "$(id -u)" != 0 ]; then
	echo "install: root's install and nobody's: skipped, for it installs as root and as nobody"
	exit 77
fi
build="$scratch/a build [1] *?"
name="the release build in '$build'"
{ cmake --preset release -B "$build" && cmake --build "$build"; } >"$scratch/build.log" 2>&1 ||
	{ cat "$scratch/build.log"; fail "it does not build"; }

# name | prefixes, under the case's folder, split by ":" | what the first
# holds before | rounds, each an install into every prefix in turn
cases=(
	"pre-populated prefix|a prefix|others|1"
	"fresh nested prefix|new/a b/a prefix|nothing|1"
	"repeated install, pre-populated|a prefix|others|2"
	"repeated install, fresh nested|new/a b/a prefix|nothing|2"
	"two prefixes|a prefix:new/a b/a prefix|others|1"
	"two prefixes, each installed twice in turn|a prefix:new/a b/a prefix|others|2"
	"two prefixes under the same new folders|new/a b/one:new/a b/two|nothing|1"
	"the same, installed the other way round|new/a b/two:new/a b/one|nothing|1"
)

others() {
	mkdir -p "$1/bin" "$1/share/man/man1" "$1/share/man/man8" "$1/share/doc/other" "$1/etc"
	echo other >"$1/bin/other"
	chmod +x "$1/bin/other"
	echo page >"$1/share/man/man8/other.8"
	echo doc >"$1/share/doc/other/README"
}
state() { (cd "$1" && find . -printf '%p %y %m %s\n' | sort && find . -type f -exec sha256sum {} + | sort); }
paths() { (cd "$1" && find . | sort); }
# files PREFIX: the files under PREFIX, none where it is not there yet.
files() { [ ! -d "$1" ] || (cd "$1" && find . -type f | sed 's|^\./||' | sort); }
joined() { paste -sd, - | sed 's/,/, /g'; }

[ "$mode" != left-behind ] || cases=("${cases[0]}")
[ "$mode" = root-and-nobody ] || for row in "${cases[@]}"; do
	IFS='|' read -r name rels held rounds <<<"$row"
	IFS=: read -ra rels <<<"$rels"
	# Each case in the same folder: so the last two differ only in the
	# order of their installs.
	top="$scratch/case"
	rm -rf "$top"
	mkdir "$top"
	[ "$held" = nothing ] || "$held" "$top/${rels[0]}"
	before=$(state "$top")
	before_paths=$(paths "$top")
	declare -A held_files=()
	for rel in "${rels[@]}"; do
		held_files[$rel]=$(files "$top/$rel")
	done

	for _ in $(seq "$rounds"); do
		for rel in "${rels[@]}"; do
			cmake --install "$build" --prefix "$top/$rel" --strip >/dev/null ||
				fail "the install into $rel failed"
		done
	done
	for rel in "${rels[@]}"; do
		prefix="$top/$rel"
		test -x "$prefix/bin/handix" || fail "no program installed in $rel"
		# shellcheck disable=SC2086
		got=$("$prefix/bin/handix" $hand 2>&1) || fail "the program installed in $rel ends with status $? for $hand"
		[ "$got" = "$line" ] || fail "the program installed in $rel writes '$got' for $hand, not '$line'"
		man -l "$prefix/share/man/man1/handix.1.gz" >/dev/null ||
			fail "the manual page installed in $rel does not open"
		got=$(comm -13 <(echo "${held_files[$rel]}") <(files "$prefix"))
		[ "$got" = "$want" ] ||
			fail "installed in $rel: $(joined <<<"$got"), not $(joined <<<"$want")"
	done

	[ "$mode" != left-behind ] || rm -f -- "$build"/handix-install-*.txt
	cmake --build "$build" --target uninstall >/dev/null || fail "the uninstall failed"
	after=$(state "$top")
	if [ "$before" != "$after" ]; then
		left=$(comm -13 <(echo "$before_paths") <(paths "$top") | joined)
		gone=$(comm -23 <(echo "$before_paths") <(paths "$top") | joined)
		[ -z "$left" ] || echo "install: $name: uninstall left behind: $left"
		[ -z "$gone" ] || echo "install: $name: uninstall removed what was there before: $gone"
		diff <(echo "$before") <(echo "$after") || true
		fail "uninstall did not leave the folder of the prefixes as it was"
	fi
	again=$(cmake --build "$build" --target uninstall)
	grep -q 'nothing to uninstall' <<<"$again" ||
		fail "a second uninstall did not find nothing to uninstall"
	echo "install: $name: install and uninstall leave everything as it was"
done

# A file put later into a directory the install created stays, and so
# does that directory, whatever the prefix is called.
if [ "$mode" = install ]; then
name="file added to an installed directory"
prefix="$scratch/added/a [prefix]"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "the install failed"
echo mine >"$prefix/bin/mine"
cmake --build "$build" --target uninstall >/dev/null || fail "the uninstall failed"
[ "$(cat "$prefix/bin/mine" 2>/dev/null)" = mine ] || fail "uninstall removed bin/mine, which it never installed"
[ ! -e "$prefix/bin/handix" ] || fail "uninstall left bin/handix behind"
echo "install: $name: uninstall keeps it"

# A staged install (DESTDIR) is recorded where its files are, under
# DESTDIR: its uninstall removes them there, and leaves whole the same
# files that another install put into the prefix itself.
name="staged install (DESTDIR) beside another install of its prefix"
top="$scratch/staged"
prefix="$top/usr [local]"
dest="$top/dest dir"
mkdir -p "$dest" "$prefix"
before_dest=$(state "$dest")
DESTDIR=$dest cmake --install "$build" --prefix "$prefix" --strip >/dev/null ||
	fail "the install with DESTDIR failed"
got=$(files "$dest$prefix")
[ "$got" = "$want" ] || fail "staged in DESTDIR: $(joined <<<"$got"), not $(joined <<<"$want")"
outside=$(cat "$build"/handix-install-*.txt | sed '1d' | { grep -vF -- "$dest/" || true; } | joined)
[ -z "$outside" ] || fail "its record names paths outside DESTDIR: $outside"
cp -a "$dest$prefix/." "$prefix/"
before=$(state "$prefix")
cmake --build "$build" --target uninstall >/dev/null || fail "the uninstall failed"
[ "$(state "$dest")" = "$before_dest" ] ||
	fail "uninstall did not remove what it staged in DESTDIR: $(cd "$dest" && find . -type f | joined)"
[ "$(state "$prefix")" = "$before" ] ||
	fail "uninstall removed files of another install from the prefix itself"
echo "install: $name: uninstall removes the staged files, and only those"
exit 0
fi
[ "$mode" = root-and-nobody ] || exit 0

# Root installs system-wide and nobody into its home, from one build folder
# of nobody's; nobody uninstalls. The folder is a copy of the release
# configuration of its own, so that nobody may write in it.
name="root's install and nobody's, uninstalled by nobody"
as_nobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$home" "$@"; }
chmod 755 "$scratch"
folder="$scratch/the build [of] nobody*?"
system="$scratch/system/usr local"
home="$scratch/home"
{ cmake --preset release -B "$folder" && cmake --build "$folder"; } >/dev/null ||
	fail "the build for nobody failed"
mkdir -p "$home"
others "$system"
chown -R nobody:nogroup "$folder" "$home"
# nobody's install reads the install rules' scripts in the source
# folder, which nobody must be able to reach.
as_nobody test -r "$src/cmake/install-dirs.cmake" ||
	fail "nobody cannot read $src/cmake/install-dirs.cmake, which nobody's install runs: a folder on its way is closed to others (chmod o+rx it)"
before_system=$(state "$scratch/system")
before_home=$(state "$home")
cmake --install "$folder" --prefix "$system" --strip >/dev/null || fail "root's install failed"
installed=$(state "$scratch/system")
as_nobody cmake --install "$folder" --prefix "$home/.local" --strip >/dev/null ||
	fail "nobody's install failed"
command="sudo cmake --build '$folder' --target uninstall"
for attempt in first second; do
	if out=$(as_nobody cmake --build "$folder" --target uninstall 2>&1); then
		fail "nobody's $attempt uninstall succeeded, with root's install left"
	fi
	[ "$(state "$home")" = "$before_home" ] ||
		fail "nobody's $attempt uninstall did not leave nobody's home as it was"
	[ "$(state "$scratch/system")" = "$installed" ] ||
		fail "nobody's $attempt uninstall changed root's install"
	for f in $want; do
		grep -qF "$system/$f" <<<"$out" ||
			fail "nobody's $attempt uninstall does not name $f, which is left"
	done
	grep -qF "$command" <<<"$out" ||
		fail "nobody's $attempt uninstall does not name the command that removes the rest: $command"
done
# Root runs the command it was told, sudo aside.
eval "${command#sudo }" >/dev/null || fail "root's uninstall failed"
[ "$(state "$scratch/system")" = "$before_system" ] ||
	fail "root's uninstall did not leave the system folder as it was"
grep -q 'nothing to uninstall' <<<"$(as_nobody cmake --build "$folder" --target uninstall)" ||
	fail "an uninstall after root's did not find nothing to uninstall"
as_nobody cmake --build "$folder" >/dev/null || fail "nobody cannot build in its folder after root's uninstall"
echo "install: $name: nobody is told what is left and how to remove it; root removes it"
