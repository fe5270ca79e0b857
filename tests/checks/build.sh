#!/bin/sh
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# build.sh SOURCE TREE TOOLCHAIN [TARGET...]: the README's command for
# another machine, from nothing: the release preset in TREE with the
# toolchain file TOOLCHAIN, then the TARGETs, by default the program, its
# failing-allocation copy and the package.
set -eu
src=$1 tree=$2 toolchain=$3
shift 3
[ "$#" -gt 0 ] || set -- all handix_failing_alloc package
rm -rf "$tree"
cd "$src"
cmake --preset release -B "$tree" --toolchain "$toolchain"
cmake --build "$tree" --target "$@"
