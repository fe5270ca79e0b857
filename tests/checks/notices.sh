#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# notices.sh MAP ARTIFACT [MAP ARTIFACT...]: each ARTIFACT (a .deb, a
# Linux tarball or a Windows zip) carries the notice of every Debian
# package whose code the link of its program put into it, as MAP, that
# link's map, names it (the objects of the map's own build tree are the
# program's own): the package's name and its copyright file's
# words, in the NOTICES of the .deb's documentation or of the tarball, or
# the zip's NOTICES.txt. A .deb's Static-Built-Using field names the source and
# version of each of those packages, and nothing else. The packages are
# read here from the map and dpkg, apart from the code that wrote the
# notices.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# status: of the whole run; failed: of this artifact.
status=0
say() { echo "notices: $artifact: $*"; status=1 failed=1; }
# Lines without their trailing blanks, with LF ends.
plain() { tr -d '\r' | sed 's/[ \t]*$//'; }
while [ "$#" -ge 2 ]; do
	map=$1 artifact=$2 failed=0
	shift 2
	[ -f "$map" ] || { say "no link map $map"; continue; }
	case $artifact in
	*.deb) dpkg-deb --fsys-tarfile "$artifact" | tar -xO ./usr/share/doc/handix/NOTICES >"$work/n" ;;
	*.tar.gz) tar -xzOf "$artifact" --wildcards '*/NOTICES' >"$work/n" ;;
	*.zip) unzip -p "$artifact" NOTICES.txt >"$work/n" ;;
	*) say "is no .deb, tarball or zip"; continue ;;
	esac
	plain <"$work/n" >"$work/notice"
	# The archive members the link took and the objects it loaded, of
	# paths outside the build tree.
	awk '/^(Discarded input sections|Memory Configuration|Allocating common symbols)/ { done = 1 }
		!done && /^\/[^(]+\(/ { sub(/\(.*/, ""); print; next }
		/^LOAD \/.*\.o(bj)?$/ { print $2 }' "$map" >"$work/named"
	# Those that are gone are the objects that link-time optimisation
	# wrote for the link alone.
	while read -r f; do
		[ ! -e "$f" ] || realpath "$f"
	done <"$work/named" | grep -v "^$(realpath "${map%/*}")/" | sort -u >"$work/files" || true
	[ -s "$work/files" ] || say "$map names no code of another package"
	packages=$(xargs -r dpkg-query -S <"$work/files" | sed 's/: .*//' | sort -u)
	sources=""
	for p in $packages; do
		copyright=/usr/share/doc/${p%%:*}/copyright
		grep -q "^==== $p " "$work/notice" || say "$p is linked in, and it carries no notice of it"
		plain <"$copyright" >"$work/c"
		perl -0777 -e 'open(my $w, "<", $ARGV[0]) or die; my $want = <$w>;
			open(my $n, "<", $ARGV[1]) or die; exit(index(<$n>, $want) < 0)' \
			"$work/c" "$work/notice" || say "it lacks the words of $copyright, of $p, which is linked in"
		sources+=$(dpkg-query -W -f='${source:Package} (= ${source:Version})\n' "$p")$'\n'
	done
	if [[ $artifact = *.deb ]]; then
		want=$(sort -u <<<"$sources" | sed '/^$/d' | paste -sd, - | sed 's/,/, /g')
		got=$(dpkg-deb -f "$artifact" Static-Built-Using)
		[ "$got" = "$want" ] || say "its Static-Built-Using is '$got', not '$want', what the link used"
	fi
	[ "$failed" != 0 ] || echo "notices: $artifact: the notices of $(echo $packages) are in it"
done
[ "$#" = 0 ] || { echo "notices: a MAP without its ARTIFACT: $1"; exit 1; }
exit "$status"
