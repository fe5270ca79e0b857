#!/bin/sh
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# wineprefix.sh RUNTIME PREFIX: makes the wine prefix PREFIX anew, and the
# 0700 folder RUNTIME that wine takes as XDG_RUNTIME_DIR. Wine makes a
# prefix only in a folder that exists.
set -u
runtime=$1 prefix=$2
rm -rf "$prefix" && mkdir -p "${prefix%/*}" && mkdir -p -m 700 "$runtime" &&
	WINEPREFIX=$prefix wineboot -i && WINEPREFIX=$prefix wineserver -w ||
	{ echo "wineprefix: wine cannot make the prefix $prefix"; exit 1; }
echo "wineprefix: $prefix"
