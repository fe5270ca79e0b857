#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# The checks of a release folder DIST (cmake/dist.cmake):
#   dist.sh sums DIST [--changed-byte]
#     SHA256SUMS lists every file of DIST but itself and its signature,
#     each once, and sha256sum -c passes on it there. Its known-bad input:
#     a copy with a byte of the source tarball changed.
#   dist.sh taken DIST SOURCE MERGE TREE... [--changed-package]
#     each file is the one that made it, as cmp compares them: the source
#     tarball is git archive of SOURCE's commit, each platform's release
#     file is the one its tree of TREE... tested, and every other
#     package, tarball or zip the one of MERGE ("-": none), the folder of
#     another Debian release's files, whose sums pass there. Its
#     known-bad input: a copy whose first package has a byte changed, with
#     its sums made anew, so that only the comparison with its tree's file
#     can tell.
#   dist.sh platforms DIST NAME...
#     DIST holds the release files of every platform NAME: its package and
#     tarball, or its zip.
#   dist.sh merge MERGE SCRIPT CMAKE ARG...
#     the release made by SCRIPT (CMAKE ARG... -DOUT=... -DMERGE=... -P
#     SCRIPT) from a copy of MERGE with a byte of one of its files
#     changed: cmake/dist.cmake must refuse it, and say why.
set -euo pipefail
mode=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# changed FILE: FILE with its middle byte changed.
changed() {
	local at=$(($(stat -c %s "$1") / 2))
	# shellcheck disable=SC2059
	printf "\\$(printf '%03o' "$(($(od -An -tu1 -j "$at" -N1 "$1") ^ 1))")" |
		dd of="$1" bs=1 seek="$at" conv=notrunc status=none
}
case $mode in
sums)
	dist=$1
	fail() { echo "dist: $dist: $*"; exit 1; }
	[ -d "$dist" ] || fail "no such folder"
	if [ "${2:-}" = --changed-byte ]; then
		cp -a "$dist" "$work/dist"
		dist=$work/dist
		changed "$(ls "$dist"/handix-[0-9]*.tar.gz | grep -v -- -linux- | head -n 1)"
	fi
	[ -f "$dist/SHA256SUMS" ] || fail "no SHA256SUMS"
	listed=$(awk '{ print $2 }' "$dist/SHA256SUMS" | LC_ALL=C sort)
	held=$(cd "$dist" && find . -mindepth 1 -printf '%P\n' | grep -vx 'SHA256SUMS\(\.asc\)\?' |
		LC_ALL=C sort)
	[ "$listed" = "$held" ] ||
		fail "SHA256SUMS lists '$(echo $listed)', the folder holds '$(echo $held)'"
	[ -z "$(uniq -d <<<"$listed")" ] || fail "SHA256SUMS lists a file twice"
	(cd "$dist" && sha256sum --strict -c SHA256SUMS >"$work/c" 2>&1) ||
		{ cat "$work/c"; fail "sha256sum -c SHA256SUMS fails (above)"; }
	echo "dist: $dist: $(wc -l <<<"$listed") files, each once in SHA256SUMS, which sha256sum -c passes"
	;;
taken)
	dist=$1 source=$2 merge=$3
	shift 3
	fail() { echo "dist: $dist: $*"; exit 1; }
	trees=()
	for t; do
		[ "$t" = --changed-package ] || trees+=("$t")
	done
	if [ "${*: -1}" = --changed-package ]; then
		cp -a "$dist" "$work/dist"
		dist=$work/dist
		deb=$(ls "$dist"/handix_*.deb | head -n 1)
		changed "$deb"
		(cd "$dist" && sha256sum -- $(awk '{ print $2 }' SHA256SUMS) >SHA256SUMS.new &&
			mv SHA256SUMS.new SHA256SUMS)
	fi
	if [ "$merge" != - ]; then
		(cd "$merge" && sha256sum --strict --quiet -c SHA256SUMS) >"$work/c" 2>&1 ||
			{ cat "$work/c"; fail "sha256sum -c of the other release's files in $merge fails"; }
	fi
	n=0
	for f in "$dist"/*; do
		b=${f##*/}
		case $b in
		SHA256SUMS | SHA256SUMS.asc | *.cdx.json) continue ;;
		handix-[0-9]*.tar.gz)
			if [[ $b != *-linux-* ]]; then
				top=${b%.tar.gz}
				git -C "$source" archive --format=tar.gz --prefix="$top/" HEAD >"$work/source.tar.gz"
				cmp -s "$f" "$work/source.tar.gz" ||
					fail "$b is not git archive of the commit of $source"
				n=$((n + 1))
				continue
			fi
			;;
		esac
		from=""
		for t in "${trees[@]}"; do
			[ ! -f "$t/$b" ] || from=$t/$b
		done
		[ -n "$from" ] || [ "$merge" = - ] || [ ! -f "$merge/$b" ] || from=$merge/$b
		[ -n "$from" ] || fail "$b is the file of no platform's tree, nor of the other release"
		cmp -s "$f" "$from" || fail "$b is not the file that ${from%/*} made"
		n=$((n + 1))
	done
	echo "dist: $dist: each of its $n files is the one that made it: git archive, the trees' files, the other release's"
	;;
platforms)
	dist=$1
	shift
	lacking=""
	for p; do
		[ -n "$(ls "$dist"/handix-*-"$p".zip 2>/dev/null)" ] ||
			{ [ -n "$(ls "$dist"/handix_*_"$p".deb 2>/dev/null)" ] &&
				[ -n "$(ls "$dist"/handix-*-linux-"$p".tar.gz 2>/dev/null)" ]; } || lacking+=" $p"
	done
	[ -z "$lacking" ] || { echo "dist: $dist: it lacks the release files of$lacking"; exit 1; }
	echo "dist: $dist: it holds the release files of each of $*"
	;;
merge)
	merge=$1 script=$2
	shift 2
	cp -a "$merge" "$work/merge"
	changed "$(ls "$work/merge"/handix* | head -n 1)"
	if "$@" -DOUT="$work/out" -DMERGE="$work/merge" -P "$script" 2>&1; then
		echo "dist: the release took the files of a folder whose sums fail"
		exit 1
	fi
	;;
*)
	echo "usage: dist.sh sums|taken|merge ..." >&2
	exit 2
	;;
esac
