#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# reuse.sh SOURCE [--unlicensed]: every file of the source folder SOURCE
# (or of the source tarball SOURCE, as it unpacks) states its copyright and its licence as REUSE reads them, in the file or
# in a FILE.license beside it, and each licence named has its text in
# LICENSES/: `reuse --root SOURCE lint` passes. Where it fails, the first
# line names each finding and the files it is about, and reuse's own
# report follows. The known-bad input of its twin: with --unlicensed, a
# copy of the files git tracks in SOURCE (of every file, where SOURCE is
# no git checkout) and one file more, unlicensed.txt, that states neither
# its copyright nor its licence, so that the lint of the copy must fail
# on that file.
set -euo pipefail
usage() { echo "reuse: usage: reuse.sh SOURCE [--unlicensed]"; exit 2; }
[ "$#" = 1 ] || [ "$#" = 2 ] || usage
source=$1
fail() { echo "reuse: $source: $*"; exit 1; }
command -v reuse >/dev/null || fail "reuse not found: apt-get install -y reuse"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A source tarball is linted as it unpacks, in its one top folder.
if [[ $source = *.tar.gz ]] && [ -f "$source" ]; then
	mkdir "$work/unpacked"
	tar -xzf "$source" -C "$work/unpacked" || fail "cannot be unpacked"
	set -- "$work"/unpacked/* "${@:2}"
	[ "$#" -ge 1 ] && [ -d "$1" ] || fail "holds no one top folder"
	root=$1
else
	[ -d "$source" ] || fail "no such folder"
	root=$(realpath "$source")
fi
with=""
case ${2:-} in
"") ;;
--unlicensed)
	copy=$work/copy
	mkdir "$copy"
	if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
		[ -n "$(git -C "$root" ls-files)" ] || fail "git tracks no file in it"
		# The work tree's bytes; a symbolic link stays one.
		git -C "$root" ls-files -z | (cd "$root" && tar --null --no-recursion -T - -cf -) |
			tar -xf - -C "$copy" || fail "its tracked files cannot be copied"
	else
		cp -a "$root/." "$copy" || fail "its files cannot be copied"
	fi
	echo "This file states neither its copyright nor its licence." >"$copy/unlicensed.txt"
	root=$copy
	with="with unlicensed.txt added, "
	;;
*) usage ;;
esac

status=0
out=$(reuse --root "$root" lint 2>&1) || status=$?
if [ "$status" = 0 ]; then
	echo "reuse: $source: ${with}reuse lint passes: every file states its copyright and licence"
	exit 0
fi
# The findings of the report, one list of files each, paths as in the
# folder: "no copyright and licensing information: a b; bad licenses:
# 'X' found in: c; licenses are not used: Y". The summary and the advice
# after it are left out.
findings=$(awk -v root="$root/" '
	/^# / { section = substr($0, 3); head = ""; next }
	section == "" || section == "SUMMARY" || section == "RECOMMENDATIONS" { next }
	/^\* / {
		f = substr($0, 3)
		if (index(f, root) == 1)
			f = substr(f, length(root) + 1)
		if (!(head in files))
			order[++n] = head
		files[head] = files[head] " " f
		next
	}
	NF {
		head = $0
		sub(/:$/, "", head)
		if (!sub(/^The following files have /, "", head) && !sub(/^The following /, "", head))
			head = tolower(section) ": " head
	}
	END {
		for (i = 1; i <= n; i++)
			printf "%s%s:%s", (i > 1 ? "; " : ""), order[i], files[order[i]]
	}' <<<"$out")
echo "reuse: $source: ${with}reuse lint fails: ${findings:-status $status, and it names no file}"
printf '%s\n' "$out"
exit 1
