#!/usr/bin/env bash
# dist.sh DIST TREE VERSION [--changed-byte]: the release folder DIST
# (cmake/dist.cmake) holds its source tarball, SHA256SUMS, and nothing
# that SHA256SUMS does not list; SHA256SUMS lists every other file once,
# and sha256sum -c passes on it there. Each .deb and zip is the same bytes
# as the one its platform's checks tested in the ci tree TREE. With
# --changed-byte, a copy of DIST with one byte of an artifact changed,
# which must fail.
set -euo pipefail
dist=$1 tree=$2 version=$3
fail() { echo "dist: $dist: $*"; exit 1; }
[ -d "$dist" ] || fail "no such folder"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "${4:-}" = --changed-byte ]; then
	cp -a "$dist" "$work/dist"
	dist=$work/dist
	f=$dist/handix-$version.tar.gz
	printf '\001' | dd of="$f" bs=1 seek=$(($(stat -c %s "$f") / 2)) conv=notrunc status=none
fi
[ -f "$dist/handix-$version.tar.gz" ] || fail "no source tarball handix-$version.tar.gz"
[ -f "$dist/SHA256SUMS" ] || fail "no SHA256SUMS"
listed=$(awk '{ print $2 }' "$dist/SHA256SUMS" | sort)
held=$(cd "$dist" && find . -mindepth 1 -printf '%P\n' | grep -vx SHA256SUMS | sort)
[ "$listed" = "$held" ] ||
	fail "SHA256SUMS lists '$(echo $listed)', the folder holds '$(echo $held)'"
[ -z "$(uniq -d <<<"$listed")" ] || fail "SHA256SUMS lists a file twice"
(cd "$dist" && sha256sum --strict -c SHA256SUMS >"$work/c" 2>&1) ||
	{ cat "$work/c"; fail "sha256sum -c SHA256SUMS fails (above)"; }
n=0
for f in "$dist"/*.deb "$dist"/*.zip; do
	[ -e "$f" ] || continue
	b=${f##*/}
	case $b in
	*.deb) p=${b%.deb} p=${p##*_} built=$tree/arch/$p/$b ;;
	*) p=${b%.zip} p=${p##*-} built=$tree/windows/$p/$b ;;
	esac
	cmp -s "$f" "$built" || fail "$b is not the $built that the $p checks tested"
	n=$((n + 1))
done
[ "$n" -gt 0 ] || fail "holds no .deb and no zip"
echo "dist: $dist: $(wc -l <<<"$listed") files, each once in SHA256SUMS, which sha256sum -c passes; $n packages and zips are the tested ones"
