#!/bin/sh
# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# protected.sh OBJDUMP BINARY: the number of the program's own functions
# (main and the pk_ routines, with the leading underscore of 32-bit
# Windows' C symbols or without) that call the stack protector's failure
# routine, as OBJDUMP disassembles BINARY.
set -eu
"$1" -d --no-show-raw-insn "$2" |
	awk '/^[0-9a-f]+ <.*>:$/ { fn = $2 } /<_*_stack_chk_fail>/ { print fn }' |
	sort -u | grep -c -e '^<_\?main>' -e '^<_\?_Z[0-9]*pk_' || true
