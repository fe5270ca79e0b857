#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# coverage.sh SOURCE... -- GCOVR...: every SOURCE (relative to the source
# folder) is in the line coverage report that the command GCOVR... writes
# of the tests that ran: a source that no run measured would not be.
set -euo pipefail
sources=()
while [ "$1" != -- ]; do
	sources+=("$1")
	shift
done
shift
report=$("$@") || { echo "$report"; echo "coverage: gcovr wrote no report"; exit 1; }
for s in "${sources[@]}"; do
	grep -q "^$s  *[0-9]" <<<"$report" || { echo "$report"; echo "coverage: the report leaves out $s"; exit 1; }
done
echo "coverage: the report measures each of the ${#sources[@]} sources of the program"
