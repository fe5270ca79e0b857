#!/bin/sh
# machine.sh BINARY MACHINE: file(1) names MACHINE for BINARY.
set -eu
says=$(file -b "$1")
case $says in
*"$2"*) echo "machine: $1: $2" ;;
*) echo "$says"; echo "machine: $1 is not a $2 binary"; exit 1 ;;
esac
