#!/bin/sh
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC
#
# sh tests/checks/sbom.sh [--without MEMBER | --changed-sum | --dropped-file |
#   --dropped-licence | --changed-program] BOM
# BOM is the bill of materials of a release folder, as pkg/sbom/make.js
# writes it. Its components of type file name each file of the folder but
# SHA256SUMS, SHA256SUMS.asc and BOM, and no other (comm compares the two
# sorted lists), and they and the program's source distribution give each
# its file's SHA-256 (sha256sum --strict -c in the folder);
# pkg/sbom/validate.js proves the rest: valid CycloneDX 1.6 by the
# validator of @cyclonedx/cyclonedx-library (which npm ci installs from
# pkg/sbom where NODE_PATH names), every reference naming an element,
# each linked package's SPDX licence, the program's commit and source, and
# each other file's linked packages, build and program. It is silent when
# BOM passes; else it prints
#   sbom: BOM: WHAT IS WRONG
# and exits 1. With an option it checks in the same way, against the same
# folder, a copy of BOM, which must fail, and prints
#   sbom: BOM (copy WHAT): WHAT IS WRONG
# where the copy is without MEMBER (a dotted path, as
# metadata.component.name), or its first component of type file has
# another SHA-256, or it lacks that component, or its first library lacks
# its licences, or the program in the first file that holds one has
# another SHA-256.
set -u
here=$(cd "$(dirname "$0")/../../pkg/sbom" && pwd)
usage() {
	echo "usage: sh $0 [--without MEMBER | --changed-sum | --dropped-file | --dropped-licence | --changed-program] BOM" >&2
	exit 2
}
edit=""
member=""
case "${1-}" in
--without)
	[ $# -eq 3 ] || usage
	edit=without member=$2
	shift 2
	;;
--changed-sum | --dropped-file | --dropped-licence | --changed-program)
	edit=${1#--}
	shift
	;;
esac
[ $# -eq 1 ] || usage
bom=$1
folder=$(dirname "$bom")
# oneline TEXT: TEXT with its lines joined by spaces.
oneline() {
	printf '%s' "$1" | tr '\n' ' ' | sed 's/ *$//'
}
if ! command -v node >/dev/null 2>&1; then
	echo "sbom: $bom: no node to run the validator: apt-get install nodejs"
	exit 1
fi
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT

what=$bom
doc=$bom
if [ -n "$edit" ]; then
	doc=$tmp/$(basename "$bom")
	if ! said=$(node -e '
		const fs = require("node:fs")
		const [from, to, edit, member] = process.argv.slice(1)
		process.on("uncaughtException", e => { console.log(e.message); process.exit(1) })
		const bom = JSON.parse(fs.readFileSync(from, "utf8"))
		const files = (bom.components || []).filter(c => c.type === "file")
		// another(SUM): SUM with its first digit changed.
		const another = s => ((parseInt(s[0], 16) + 1) % 16).toString(16) + s.slice(1)
		const sha = c => (c.hashes || []).find(h => h.alg === "SHA-256") || {}
		let copy
		if (edit === "without") {
			const path = member.split(".")
			const last = path.pop()
			const holder = path.reduce((o, k) => (o || {})[k], bom)
			if (typeof holder !== "object" || holder === null || !(last in holder)) throw new Error(`it has no ${member}`)
			delete holder[last]
			copy = `without ${member}`
		} else if (edit === "changed-sum") {
			if (!files.length) throw new Error("no component of type file")
			sha(files[0]).content = another(sha(files[0]).content)
			copy = `with the SHA-256 of ${files[0].name} changed`
		} else if (edit === "dropped-file") {
			if (!files.length) throw new Error("no component of type file")
			bom.components.splice(bom.components.indexOf(files[0]), 1)
			copy = `without the file component ${files[0].name}`
		} else if (edit === "dropped-licence") {
			const c = (bom.components || []).find(c => c.type === "library" && c.licenses)
			if (!c) throw new Error("no library with licences")
			delete c.licenses
			copy = `without the licence of ${c["bom-ref"]}`
		} else {
			const c = files.find(c => (c.components || []).length)
			if (!c) throw new Error("no file component that holds another")
			sha(c.components[0]).content = another(sha(c.components[0]).content)
			copy = `with the SHA-256 of ${c.components[0].name} in ${c.name} changed`
		}
		fs.writeFileSync(to, JSON.stringify(bom, null, 2) + "\n")
		console.log(copy)' "$bom" "$doc" "$edit" "$member" 2>&1); then
		echo "sbom: $bom: no copy of it for --$edit could be made: $(oneline "$said")"
		exit 1
	fi
	what="$bom (copy $said)"
fi

# The names and sums, as comm and sha256sum -c read them. No name of a
# release file holds a slash, a space or a backslash, so the document's
# go into these lists as they are, or not at all.
if ! said=$(node -e '
	const fs = require("node:fs")
	const [doc, named, sums] = process.argv.slice(1)
	process.on("uncaughtException", e => { console.log(e.message); process.exit(1) })
	let bom
	try {
		bom = JSON.parse(fs.readFileSync(doc, "utf8"))
	} catch (e) {
		throw new Error(`is not JSON: ${e.message}`)
	}
	const names = []
	const lines = []
	const add = (name, hashes) => {
		if (!/^[A-Za-z0-9._+~@-]+$/.test(name || "") || /^\.\.?$/.test(name)) {
			throw new Error(`names the file ${JSON.stringify(name)}, which no release file can be`)
		}
		const sha = (hashes || []).filter(h => h.alg === "SHA-256")
		if (!sha.length) throw new Error(`gives the file ${name} no SHA-256`)
		for (const h of sha) {
			if (!/^[0-9a-f]+$/.test(h.content)) throw new Error(`gives the file ${name} the SHA-256 ${JSON.stringify(h.content)}`)
			lines.push(`${h.content}  ${name}\n`)
		}
	}
	if (!Array.isArray(bom.components)) throw new Error("has no list of components")
	for (const c of bom.components.filter(c => c.type === "file")) {
		names.push(`${c.name}\n`)
		add(c.name, c.hashes)
	}
	const top = (bom.metadata || {}).component || {}
	for (const x of (top.externalReferences || []).filter(x => x.type === "source-distribution")) {
		add(x.url, x.hashes)
	}
	fs.writeFileSync(named, names.join(""))
	fs.writeFileSync(sums, lines.join(""))' "$doc" "$tmp/named" "$tmp/sums" 2>&1); then
	echo "sbom: $what: $(oneline "$said")"
	exit 1
fi
LC_ALL=C sort "$tmp/named" -o "$tmp/named"
find "$folder" -mindepth 1 -maxdepth 1 ! -name SHA256SUMS ! -name SHA256SUMS.asc ! -name "$(basename "$bom")" \
	-printf '%f\n' | LC_ALL=C sort >"$tmp/held"
lacking=$(LC_ALL=C comm -23 "$tmp/held" "$tmp/named")
if [ -n "$lacking" ]; then
	echo "sbom: $what: names no component of type file $(oneline "$lacking"), which $folder holds"
	exit 1
fi
extra=$(LC_ALL=C comm -13 "$tmp/held" "$tmp/named")
if [ -n "$extra" ]; then
	echo "sbom: $what: names the files $(oneline "$extra"), which $folder lacks, or names them twice"
	exit 1
fi
if ! said=$(cd "$folder" && sha256sum --strict --quiet -c "$tmp/sums" 2>&1); then
	echo "sbom: $what: sha256sum -c in $folder: $(oneline "$said")"
	exit 1
fi

if ! said=$(node "$here/validate.js" --files "$folder" "$doc" 2>&1); then
	echo "sbom: $what: $(oneline "$said")"
	exit 1
fi
