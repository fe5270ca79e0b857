#!/bin/sh
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC
#
# sh tests/checks/sbom.sh BOM
# sh tests/checks/sbom.sh --broken BOM
# BOM is the bill of materials of a release folder, as cmake/sbom.cmake
# writes it. The first form checks it with tests/sbom/validate.js: valid
# CycloneDX 1.6 by the validator of @cyclonedx/cyclonedx-library (which
# the test dist:validator installs with npm ci where NODE_PATH names),
# every reference naming an element, and every file of its folder but SHA256SUMS, SHA256SUMS.asc and
# BOM named with its SHA-256. It is silent when BOM passes; else it prints
#   sbom: BOM: WHAT IS WRONG
# and exits 1. The second form checks in the same way a copy of BOM whose
# metadata.component has no name, which the validator must reject: it
# fails with
#   sbom: BOM (copy without metadata.component.name): not valid CycloneDX 1.6: /metadata/component must have required property 'name'
# and passes only if the validator takes that copy.
set -u
here=$(cd "$(dirname "$0")/../sbom" && pwd)
broken=no
if [ "${1-}" = --broken ]; then
	broken=yes
	shift
fi
if [ $# -ne 1 ]; then
	echo "usage: sh $0 [--broken] BOM" >&2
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

if [ $broken = no ]; then
	said=$(node "$here/validate.js" --files "$(dirname "$bom")" "$bom" 2>&1)
	status=$?
	what=$bom
else
	tmp=$(mktemp -d) || exit 1
	trap 'rm -rf "$tmp"' EXIT
	copy=$tmp/$(basename "$bom")
	if ! said=$(node -e '
		const fs = require("node:fs")
		const [from, to] = process.argv.slice(1)
		const bom = JSON.parse(fs.readFileSync(from, "utf8"))
		delete bom.metadata.component.name
		fs.writeFileSync(to, JSON.stringify(bom, null, 2) + "\n")' "$bom" "$copy" 2>&1); then
		echo "sbom: $bom: no copy without metadata.component.name could be made: $(oneline "$said")"
		exit 1
	fi
	said=$(node "$here/validate.js" "$copy" 2>&1)
	status=$?
	what="$bom (copy without metadata.component.name)"
fi
if [ $status -ne 0 ]; then
	echo "sbom: $what: $(oneline "$said")"
	exit 1
fi
