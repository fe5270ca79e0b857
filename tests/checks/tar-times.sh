#!/bin/sh
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# tar-times.sh < TAR: the distinct times of the members of the tar on
# standard input, in seconds since 1970, one a line. tar lists times in
# the local zone, so it is asked in UTC.
set -eu
TZ=UTC0 tar -tv --full-time -f - | awk '{ print $4 "T" $5 "Z" }' | sort -u | xargs -n1 date -u +%s -d
