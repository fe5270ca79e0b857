#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# epoch.sh SOURCE SET WANT ARCH VERSION MANDATE HAND LINE REJECTED
# REJECTED-LINE MEMBERS: the release preset's package of SOURCE, configured and
# built from nothing with SOURCE_DATE_EPOCH=SET in the environment, passes
# package.sh with every file time WANT.
set -euo pipefail
src=$1 set=$2 want=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$src" && SOURCE_DATE_EPOCH=$set cmake --preset release -B "$work/tree" &&
	SOURCE_DATE_EPOCH=$set cmake --build "$work/tree" --target package) >"$work/log" 2>&1 ||
	{ cat "$work/log"; echo "epoch: the package does not build with SOURCE_DATE_EPOCH=$set"; exit 1; }
bash "${0%/*}/package.sh" "$work/tree/handix_$2_$1.deb" "$1" "$2" "$3" "$want" - "${@:4}"
