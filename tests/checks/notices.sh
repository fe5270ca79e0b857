#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# notices.sh [--without-archive-lines] MAP ARTIFACT [MAP ARTIFACT...]:
# each ARTIFACT (a .deb, a Linux tarball or a Windows zip) carries the
# notices of the Debian packages whose code the link of its program put
# into it, as MAP, that link's map, names them (the objects of the map's
# own build tree are the program's own), in its NOTICES (that of
# share/doc/handix/ in a .deb or a tarball, the zip's NOTICES.txt): of
# each such package and no other a summary line of its version, source,
# licence and what that asks, and a notice whose Linked in list is the
# files of it that MAP names, the archives that gave members included,
# and no other, with the words of its copyright file. The copyright file
# beside it gives the program (usr/bin/handix, bin/handix) the licence
# ISC and each of theirs, each with a License paragraph, and a .deb's
# Static-Built-Using field names the source and version of each of those
# packages, and nothing else. The packages are read here from the map
# and dpkg, their licences from pkg/licences and their copyright files,
# apart from the code that wrote the notices. With
# --without-archive-lines each NOTICES is checked as if its Linked in
# lists had lost their archives (*.a): a known-bad input.
set -euo pipefail
facts=$(realpath -m "$(dirname "$0")/../../pkg/licences")
[ -f "$facts" ] || { echo "notices: no $facts"; exit 1; }
lose=""
if [ "${1:-}" = --without-archive-lines ]; then
	lose=1
	shift
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# status: of the whole run; failed: of this artifact.
status=0
say() { echo "notices: $artifact: $*"; status=1 failed=1; }
# Lines without their trailing blanks, with LF ends.
plain() { tr -d '\r' | sed 's/[ \t]*$//'; }
# The tab-separated field 3 of the first line of pkg/licences whose fields 1
# and 2 are $1 and $2.
fact() { awk -F'\t' -v k="$1" -v n="$2" '$1 == k && $2 == n { print $3; exit }' "$facts"; }

# licence PACKAGE SOURCE COPYRIGHT-FILE: sets lic to the licence of
# PACKAGE, an SPDX expression, or says why it has none.
licence() {
	lic=""
	local name kind pattern l words phrases w
	if head -n 1 "$3" | grep -q '^Format:'; then
		# The License of the paragraph that holds "Files: *".
		name=$(awk '/^[ \t\r]*$/ { if (f && l != "") exit; f = 0; l = ""; next }
			/^Files:[ \t]*\*[ \t\r]*$/ { f = 1 }
			/^License:/ { l = $0; sub(/^License:[ \t]*/, "", l); sub(/[ \t\r]+$/, "", l) }
			END { if (f && l != "") print l }' "$3")
		[ -n "$name" ] || { say "$3, of $1, names no License of its Files: * paragraph"; return; }
		l=$(awk -F'\t' -v n="${name,,}" '$1 == "spdx" && tolower($2) == n { print $3; exit }' "$facts")
		lic=${l:-$name}
		return
	fi
	while IFS=$'\t' read -r kind pattern l words; do
		if [ "$kind" != licence ] || ! [[ $2 =~ ^($pattern)$ ]]; then
			continue
		fi
		IFS=$'\t' read -ra phrases <<<"$words"
		for w in "${phrases[@]}"; do
			tr -s ' \t\r\n' ' ' <"$3" | grep -qF -- "$(tr -s ' ' <<<"$w")" ||
				{ say "$3, of $1, lacks the words '$w' by which $facts takes it for $l"; return; }
		done
		lic=$l
		return
	done <"$facts"
	say "$3, of $1, is not machine-readable, and no licence line of $facts matches its source $2"
}

while [ "$#" -ge 2 ]; do
	map=$1 artifact=$2 failed=0
	shift 2
	[ -f "$map" ] || { say "no link map $map"; continue; }
	# Its files, and the program's path where a copyright file names it.
	program=""
	case $artifact in
	*.deb)
		program=usr/bin/handix
		dpkg-deb --fsys-tarfile "$artifact" >"$work/files.tar" || { say "dpkg-deb cannot read it"; continue; }
		;;
	*.tar.gz)
		program=bin/handix
		gzip -dc "$artifact" >"$work/files.tar" || { say "is no gzip file"; continue; }
		;;
	*.zip) unzip -p "$artifact" NOTICES.txt >"$work/n" 2>/dev/null || { say "holds no NOTICES.txt"; continue; } ;;
	*) say "is no .deb, tarball or zip"; continue ;;
	esac
	if [ -n "$program" ]; then
		tar -xOf "$work/files.tar" --wildcards '*share/doc/handix/NOTICES' >"$work/n" 2>/dev/null ||
			{ say "holds no share/doc/handix/NOTICES"; continue; }
		tar -xOf "$work/files.tar" --wildcards '*share/doc/handix/copyright' 2>/dev/null |
			plain >"$work/copyright" || say "holds no share/doc/handix/copyright"
	fi
	plain <"$work/n" >"$work/notice"
	[ -z "$lose" ] || sed -i '/^  \/.*\.a$/d' "$work/notice"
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
	# PACKAGE FILE of each, as dpkg names them and as the notices list them.
	xargs -r dpkg-query -S <"$work/files" 2>"$work/err" | sed 's/: /\t/' | sort >"$work/want-files" ||
		say "dpkg knows no package of some of the files that $map names: $(tr '\n' ' ' <"$work/err")"
	cut -f1 "$work/want-files" | sort -u >"$work/want-packages"
	awk '/^==== / { p = $2; next } /^Linked in:$/ { on = 1; next }
		on && /^  \// { print p "\t" substr($0, 3); next } { on = 0 }' "$work/notice" | sort >"$work/got-files"
	sed -n 's/^==== \([^ ]*\) .*/\1/p' "$work/notice" | sort -u >"$work/got-packages"

	comm -23 "$work/want-packages" "$work/got-packages" |
		sed 's/$/ is linked in, and it carries no notice of it/' >"$work/d"
	comm -13 "$work/want-packages" "$work/got-packages" |
		sed 's/$/ has a notice, and the link did not put it in/' >>"$work/d"
	# The files of the packages that have their notice.
	awk -F'\t' 'NR == FNR { has[$1]; next } $1 in has' "$work/got-packages" "$work/want-files" >"$work/want-listed"
	comm -23 "$work/want-listed" "$work/got-files" |
		awk -F'\t' '{ print $2 ", of " $1 ", is linked in, and its notice'"'"'s Linked in list lacks it" }' >>"$work/d"
	comm -13 "$work/want-files" "$work/got-files" |
		awk -F'\t' '{ print "the Linked in list of " $1 " names " $2 ", which the link did not take of it" }' >>"$work/d"

	# Each package's words, summary line and source; the licences of
	# the program in the copyright file's form.
	: >"$work/want-summary"
	printf 'ISC\n' >"$work/want-licences"
	sources=""
	while read -r p; do
		IFS=$'\t' read -r version source source_version < <(dpkg-query -W \
			-f='${Version}\t${source:Package}\t${source:Version}\n' "$p")
		sources+="$source (= $source_version)"$'\n'
		copyright=/usr/share/doc/${p%%:*}/copyright
		[ -f "$copyright" ] || { say "$p, which is linked in, has no $copyright"; continue; }
		plain <"$copyright" >"$work/c"
		perl -0777 -e 'open(my $w, "<", $ARGV[0]) or die; my $want = <$w>;
			open(my $n, "<", $ARGV[1]) or die; exit(index(<$n>, $want) < 0)' "$work/c" "$work/notice" ||
			echo "it lacks the words of $copyright, of $p, which is linked in" >>"$work/d"
		licence "$p" "$source" "$copyright"
		[ -n "$lic" ] || continue
		asks=$(fact asks "$lic")
		[ -n "$asks" ] || { say "$p is under $lic, and no asks line of $facts says what that asks"; continue; }
		echo "  $p $version (source $source $source_version): $lic; asks: $asks" >>"$work/want-summary"
		sed -e 's/ WITH \([^ ]*\)/ with \1 exception/g' -e 's/ AND / and /g' <<<"$lic" >>"$work/want-licences"
	done <"$work/want-packages"
	sort -o "$work/want-summary" "$work/want-summary"
	awk '/^==== / { exit } /^  [^ ]/' "$work/notice" | sort >"$work/got-summary"
	comm -23 "$work/want-summary" "$work/got-summary" |
		sed "s/^ */its summary lacks the line '/; s/\$/'/" >>"$work/d"
	comm -13 "$work/want-summary" "$work/got-summary" |
		sed "s/^ */its summary's line '/; s/\$/' is of no package linked in, or not of its licence/" >>"$work/d"

	if [ -n "$program" ]; then
		sort -u -o "$work/want-licences" "$work/want-licences"
		# The licence of the Files paragraph that names the program, apart
		# at its "and"s, and the names of the License paragraphs, those
		# without Files.
		awk -v p="$program" '/^$/ { if (f) print l; f = 0; l = ""; next }
			/^Files:/ { n = split(substr($0, 7), w, " "); for (i = 1; i <= n; i++) if (w[i] == p) f = 1 }
			/^License:/ { l = substr($0, 10) } END { if (f) print l }' "$work/copyright" |
			sed 's/ and /\n/g' | sort -u >"$work/got-licences"
		awk '/^$/ { if (l != "" && !f) print l; f = 0; l = ""; next } /^Files:/ { f = 1 }
			/^License:/ { l = substr($0, 10) } END { if (l != "" && !f) print l }' "$work/copyright" |
			sort -u >"$work/got-paragraphs"
		{
			comm -23 "$work/want-licences" "$work/got-licences" |
				sed "s|^|its copyright file does not give $program the licence |"
			comm -13 "$work/want-licences" "$work/got-licences" |
				sed "s|^|its copyright file gives $program the licence |; s|\$|, of no code linked in|"
			comm -23 "$work/want-licences" "$work/got-paragraphs" |
				sed 's|^|its copyright file has no License paragraph of |'
		} >>"$work/d"
	fi
	if [[ $artifact = *.deb ]]; then
		want=$(sort -u <<<"$sources" | sed '/^$/d' | paste -sd, - | sed 's/,/, /g')
		got=$(dpkg-deb -f "$artifact" Static-Built-Using)
		[ "$got" = "$want" ] || echo "its Static-Built-Using is '$got', not '$want', what the link used" >>"$work/d"
	fi
	while read -r line; do
		say "$line"
	done <"$work/d"
	[ "$failed" != 0 ] || echo "notices: $artifact: the notices and licences of $(paste -sd' ' "$work/want-packages") are in it"
done
[ "$#" = 0 ] || { echo "notices: a MAP without its ARTIFACT: $1"; exit 1; }
exit "$status"
