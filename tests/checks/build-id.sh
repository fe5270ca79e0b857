#!/bin/sh
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# build-id.sh BINARY...: each ELF BINARY carries a GNU build ID, the note
# that ties it to its debug file, a crash report and a package's -dbgsym.
set -eu
for bin; do
	notes=$(readelf -nW "$bin" 2>&1) || true
	printf '%s\n' "$notes" | grep -q 'Build ID: [0-9a-f]\{40\}' ||
		{ echo "build-id: $bin has no GNU build ID"; exit 1; }
done
echo "build-id: $* each carry a GNU build ID"
