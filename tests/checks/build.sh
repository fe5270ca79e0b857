#!/bin/sh
# build.sh SOURCE TREE TOOLCHAIN: the README's command for another
# machine, from nothing: the release preset in TREE with the toolchain file
# TOOLCHAIN, then the program, its failing-allocation copy and the
# package.
set -eu
rm -rf "$2"
cd "$1"
cmake --preset release -B "$2" --toolchain "$3"
cmake --build "$2" --target all handix_failing_alloc package
