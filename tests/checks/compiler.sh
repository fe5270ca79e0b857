#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# compiler.sh COMPILER BINARY...: each BINARY was compiled by COMPILER, gcc
# or clang, as its .comment section records it (clang's binaries carry gcc's
# start files, so gcc's binaries must name no clang).
set -euo pipefail
want=$1
shift
for bin in "$@"; do
	comment=$(readelf -p .comment "$bin" 2>/dev/null) || true
	case $want in
	gcc) grep -q 'GCC: ' <<<"$comment" && ! grep -q 'clang version' <<<"$comment" ;;
	clang) grep -q 'clang version' <<<"$comment" ;;
	*) echo "compiler: no such compiler $want"; exit 2 ;;
	esac || { echo "$comment"; echo "compiler: $bin was not built by $want"; exit 1; }
done
echo "compiler: $want built $*"
