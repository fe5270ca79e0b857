#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# twin-cases.sh: twin.sh on commands whose ends are known. It passes only
# a command that fails with its message, of a check that passes without
# it; not one that passes, fails with another message, cannot be started,
# or ends by a signal, nor a message that the passing check says too or a
# check of no passed run.
set -u
twin=${0%/*}/twin.sh
fail() { echo "twin-cases: $*"; exit 1; }
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
printf 'x: good\n' >"$dir/good.log"
printf 'x: good\nx: bad\n' >"$dir/says-bad.log"
success=$dir/good.log
# outcome WANT COMMAND...: twin.sh with the message 'x: bad', of a check
# whose passed run said $success, passes (WANT pass) or fails (WANT fail)
# on COMMAND.
outcome() {
	local want=$1 got=pass
	shift
	bash "$twin" --success "$success" '^x: bad$' "$@" >/dev/null 2>&1 || got=fail
	[ "$got" = "$want" ] || fail "twin.sh should $want on $* (check: ${success##*/}), but did not"
}
outcome pass sh -c 'echo "x: bad"; exit 1'
outcome fail sh -c 'echo "x: bad"; exit 0'
outcome fail sh -c 'echo "x: other"; exit 1'
outcome fail sh -c 'echo "x: bad"; exit 127'
outcome fail sh -c 'echo "x: bad"; kill -9 $$'
outcome fail /nonexistent/check
success=$dir/says-bad.log
outcome fail sh -c 'echo "x: bad"; exit 1'
success=$dir/none.log
outcome fail sh -c 'echo "x: bad"; exit 1'
echo "twin-cases: twin.sh passes only a check that fails with a message of its own"
