#!/bin/sh
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC
#
# sh tests/checks/sbom.sh BOM
# sh tests/checks/sbom.sh --without MEMBER BOM
# BOM is the bill of materials of a release folder, as cmake/sbom.cmake
# writes it. The first form checks it with pkg/sbom/validate.js: valid
# CycloneDX 1.6 by the validator of @cyclonedx/cyclonedx-library (which
# the test dist:validator installs with npm ci where NODE_PATH names),
# every reference naming an element, every file of its folder but
# SHA256SUMS, SHA256SUMS.asc and BOM named with its SHA-256, the program's
# commit and source, and each other file's linked packages and build. It
# is silent when BOM passes; else it prints
#   sbom: BOM: WHAT IS WRONG
# and exits 1. The second form checks in the same way, against the same
# folder, a copy of BOM without MEMBER (a dotted path, as
# metadata.component.name), which must fail: it prints
#   sbom: BOM (copy without MEMBER): WHAT IS WRONG
set -u
here=$(cd "$(dirname "$0")/../../pkg/sbom" && pwd)
without=""
if [ "${1-}" = --without ] && [ $# -ge 2 ]; then
	without=$2
	shift 2
fi
if [ $# -ne 1 ]; then
	echo "usage: sh $0 [--without MEMBER] BOM" >&2
	exit 2
fi
bom=$1
# oneline TEXT: TEXT with its lines joined by spaces.
oneline() {
	printf '%s' "$1" | tr '\n' ' ' | sed 's/ *$//'
}
if ! command -v node >/dev/null 2>&1; then
	echo "sbom: $bom: no node to run the validator: apt-get install nodejs"
	exit 1
fi

if [ -z "$without" ]; then
	said=$(node "$here/validate.js" --files "$(dirname "$bom")" "$bom" 2>&1)
	status=$?
	what=$bom
else
	tmp=$(mktemp -d) || exit 1
	trap 'rm -rf "$tmp"' EXIT
	copy=$tmp/$(basename "$bom")
	if ! said=$(node -e '
		const fs = require("node:fs")
		const [from, to, member] = process.argv.slice(1)
		const bom = JSON.parse(fs.readFileSync(from, "utf8"))
		const path = member.split(".")
		const last = path.pop()
		const holder = path.reduce((o, k) => o[k], bom)
		if (!(last in holder)) throw new Error(`no ${member}`)
		delete holder[last]
		fs.writeFileSync(to, JSON.stringify(bom, null, 2) + "\n")' "$bom" "$copy" "$without" 2>&1); then
		echo "sbom: $bom: no copy without $without could be made: $(oneline "$said")"
		exit 1
	fi
	said=$(node "$here/validate.js" --files "$(dirname "$bom")" "$copy" 2>&1)
	status=$?
	what="$bom (copy without $without)"
fi
if [ $status -ne 0 ]; then
	echo "sbom: $what: $(oneline "$said")"
	exit 1
fi
