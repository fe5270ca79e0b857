#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# signature.sh DIST KEY [--changed-byte]: DIST's SHA256SUMS.asc is a
# signature of its SHA256SUMS by KEY: gpgv, given the public key of KEY
# alone as its keyring, passes it. With --changed-byte, its known-bad
# input, the sums have a byte changed, which gpgv must fail.
set -euo pipefail
dist=$1 key=$2
fail() { echo "signature: $dist: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -f "$dist/SHA256SUMS.asc" ] || fail "no SHA256SUMS.asc, though $key is to sign the release"
gpg --batch --export "$key" >"$work/key.gpg"
[ -s "$work/key.gpg" ] || fail "gpg has no public key $key"
cp "$dist/SHA256SUMS" "$work/sums"
if [ "${3:-}" = --changed-byte ]; then
	printf 'g' | dd of="$work/sums" bs=1 seek=3 conv=notrunc status=none
fi
gpgv --keyring "$work/key.gpg" "$dist/SHA256SUMS.asc" "$work/sums" >"$work/out" 2>&1 ||
	{ cat "$work/out"; fail "gpgv fails on SHA256SUMS.asc and SHA256SUMS (above)"; }
echo "signature: $dist: SHA256SUMS.asc signs SHA256SUMS, by $key, as gpgv finds with that key alone"
