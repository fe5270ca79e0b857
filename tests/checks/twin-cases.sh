#!/usr/bin/env bash
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# twin-cases.sh: twin.sh on commands whose ends are known. It passes only
# a command that fails with its message; not one that passes, fails with
# another message, cannot be started, or ends by a signal.
set -u
twin=${0%/*}/twin.sh
fail() { echo "twin-cases: $*"; exit 1; }
# outcome WANT COMMAND...: twin.sh with the message 'x: bad' passes
# (WANT pass) or fails (WANT fail) on COMMAND.
outcome() {
	local want=$1 got=pass
	shift
	bash "$twin" '^x: bad$' "$@" >/dev/null 2>&1 || got=fail
	[ "$got" = "$want" ] || fail "twin.sh should $want on $*, but did not"
}
outcome pass sh -c 'echo "x: bad"; exit 1'
outcome fail sh -c 'echo "x: bad"; exit 0'
outcome fail sh -c 'echo "x: other"; exit 1'
outcome fail sh -c 'echo "x: bad"; exit 127'
outcome fail sh -c 'echo "x: bad"; kill -9 $$'
outcome fail /nonexistent/check
echo "twin-cases: twin.sh passes only a check that fails with its message"
