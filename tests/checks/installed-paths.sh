#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# installed-paths.sh OBJCOPY TREE SOURCE [FILE...]: no file that the build
# folder TREE installs holds the path of TREE or of SOURCE, the folders a
# build happened to be made in. Installs TREE's files, as
# `cmake --install` does but into a folder of its own and without the
# records of an install (the default component), puts each FILE beside
# them, and reads every byte of each: a gzip file decompressed, an ELF
# file with its debug sections decompressed (by OBJCOPY). Each path is
# looked for as given and as the file system resolves it.
set -euo pipefail
objcopy=$1 tree=$2 src=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "installed-paths: $*"; exit 1; }

cmake --install "$tree" --prefix "$work/prefix" --component Unspecified >"$work/install.log" 2>&1 ||
	{ cat "$work/install.log"; fail "$tree does not install"; }
for f; do
	cp "$f" "$work/prefix/"
done
paths=("$tree" "$src" "$(readlink -f "$tree")" "$(readlink -f "$src")")
n=0
while IFS= read -r -d '' f; do
	n=$((n + 1))
	case $(head -c 4 "$f" | od -An -tx1 | tr -d ' ') in
	1f8b*) gzip -dc "$f" >"$work/bytes" ;;
	7f454c46) "$objcopy" --decompress-debug-sections "$f" "$work/bytes" ;;
	*) cp "$f" "$work/bytes" ;;
	esac
	for p in "${paths[@]}"; do
		! grep -qaF -- "$p" "$work/bytes" || fail "${f#"$work/prefix/"} holds the path $p"
	done
done < <(find "$work/prefix" -type f -print0)
[ "$n" -gt 0 ] || fail "$tree installs no file"
echo "installed-paths: the $n files that $tree installs hold no path of it or of $src"
