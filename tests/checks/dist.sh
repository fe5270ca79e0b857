#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# dist.sh DIST TREE VERSION SOURCE MERGED [--changed-byte | --lacking FILE]: the
# release folder DIST (cmake/dist.cmake) holds its source tarball,
# SHA256SUMS, and nothing that SHA256SUMS does not list but its
# signature; SHA256SUMS lists
# every other file once, and sha256sum -c passes on it there. The source
# tarball holds every file that git tracks in SOURCE, and nothing else.
# Each .deb and zip is the same bytes as the one its platform's checks
# tested in the ci tree TREE, or, where TREE has no such platform, as the
# one of MERGED, the release of another Debian release that its own
# checks passed ("-": none). The known-bad inputs of its twins: with
# --changed-byte, a copy of DIST with one byte of an artifact changed;
# with --lacking, a copy whose source tarball lacks FILE, with its sums
# made anew.
set -euo pipefail
dist=$1 tree=$2 version=$3 source=$4 merged=$5
fail() { echo "dist: $dist: $*"; exit 1; }
[ -d "$dist" ] || fail "no such folder"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tarball=handix-$version.tar.gz
case ${6:-} in
--changed-byte)
	cp -a "$dist" "$work/dist"
	dist=$work/dist
	f=$dist/$tarball
	printf '\001' | dd of="$f" bs=1 seek=$(($(stat -c %s "$f") / 2)) conv=notrunc status=none
	;;
--lacking)
	cp -a "$dist" "$work/dist"
	dist=$work/dist
	mkdir "$work/x"
	tar -xzf "$dist/$tarball" -C "$work/x"
	rm "$work/x/handix-$version/$7"
	tar -C "$work/x" -czf "$dist/$tarball" "handix-$version"
	(cd "$dist" && find . -type f ! -name 'SHA256SUMS*' -printf '%P\n' | sort | xargs sha256sum >SHA256SUMS)
	;;
esac
[ -f "$dist/handix-$version.tar.gz" ] || fail "no source tarball handix-$version.tar.gz"
[ -f "$dist/SHA256SUMS" ] || fail "no SHA256SUMS"
listed=$(awk '{ print $2 }' "$dist/SHA256SUMS" | sort)
held=$(cd "$dist" && find . -mindepth 1 -printf '%P\n' | grep -vx 'SHA256SUMS\(\.asc\)\?' | sort)
[ "$listed" = "$held" ] ||
	fail "SHA256SUMS lists '$(echo $listed)', the folder holds '$(echo $held)'"
[ -z "$(uniq -d <<<"$listed")" ] || fail "SHA256SUMS lists a file twice"
(cd "$dist" && sha256sum --strict -c SHA256SUMS >"$work/c" 2>&1) ||
	{ cat "$work/c"; fail "sha256sum -c SHA256SUMS fails (above)"; }
members=$(tar -tzf "$dist/$tarball" | grep -v '/$' | sed "s|^handix-$version/||" | sort)
tracked=$(git -C "$source" ls-files | sort)
extra=$(comm -13 <(echo "$tracked") <(echo "$members") | xargs)
lacking=$(comm -23 <(echo "$tracked") <(echo "$members") | xargs)
[ -z "$extra$lacking" ] ||
	fail "$tarball is not what git tracks:${lacking:+ it lacks $lacking}${extra:+ it holds $extra, which git does not track}"
n=0
for f in "$dist"/*.deb "$dist"/*.zip; do
	[ -e "$f" ] || continue
	b=${f##*/}
	case $b in
	*.deb) p=${b%.deb} p=${p##*_} built=$tree/arch/$p/$b ;;
	*) p=${b%.zip} p=${p##*-} built=$tree/windows/$p/$b ;;
	esac
	[ -e "$built" ] || [ "$merged" = - ] || built=$merged/$b
	cmp -s "$f" "$built" || fail "$b is not the $built that the $p checks tested"
	n=$((n + 1))
done
[ "$n" -gt 0 ] || fail "holds no .deb and no zip"
echo "dist: $dist: $(wc -l <<<"$listed") files, each once in SHA256SUMS, which sha256sum -c passes; the source tarball holds what git tracks; $n packages and zips are the tested ones"
