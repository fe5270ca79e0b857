#!/bin/sh
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# manual.sh PAGE: the configured manual page passes mandoc's lint at the
# warning level, and man renders it, with a header that names no BSD.
set -eu
mandoc -Tlint -W warning "$1" || { echo "manual: $1: mandoc finds warnings"; exit 1; }
rendered=$(MANWIDTH=80 man -l "$1")
[ -n "$rendered" ] || { echo "manual: man renders nothing of $1"; exit 1; }
if printf '%s\n' "$rendered" | grep -n BSD; then
	echo "manual: the rendered page says BSD (above)"
	exit 1
fi
echo "manual: $1: lint clean, rendered"
