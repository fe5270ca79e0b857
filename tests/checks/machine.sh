#!/bin/sh
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# machine.sh BINARY MACHINE: file(1) names MACHINE for BINARY. MACHINE may
# give several wordings, | between them, as the file(1) of each Debian
# release words it; any one of them will do.
set -eu
says=$(file -b "$1")
rest=$2
while :; do
	m=${rest%%|*}
	case $says in
	*"$m"*)
		echo "machine: $1: $m"
		exit 0
		;;
	esac
	[ "$rest" != "$m" ] || break
	rest=${rest#*|}
done
echo "$says"
echo "machine: $1 is not a $2 binary"
exit 1
