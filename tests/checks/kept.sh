#!/bin/sh
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# kept.sh LOG COMMAND...: runs COMMAND as a check, with its status, and
# keeps its output (standard output and error as one) in LOG as well,
# where the check's twin reads what the check says when it passes. LOG
# holds only a run that ended; one that the check did not end is not
# left there as its last.
log=$1
shift
mkdir -p "${log%/*}" || exit 1
rm -f "$log"
"$@" >"$log.part" 2>&1
status=$?
cat "$log.part"
mv "$log.part" "$log" || exit 1
exit "$status"
