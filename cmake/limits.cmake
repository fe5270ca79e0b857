# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# The address-space limits that the manual states, their one home: the
# page is configured with them, and limits_test runs the program at them.
#   HANDIX_FLOOR_<KIND>_MIB  from this limit up, with 640 KiB of arguments,
#                            every run of that kind of build gives its
#                            verdict or the memory line: the static musl
#                            binary, a static glibc one, a dynamic one
#   HANDIX_NO_START_KIB      under this limit no build can even start: it
#                            ends by SIGSEGV before it writes a byte
set(HANDIX_FLOOR_MUSL_MIB 1)
set(HANDIX_FLOOR_STATIC_GLIBC_MIB 2)
set(HANDIX_FLOOR_DYNAMIC_MIB 4)
set(HANDIX_NO_START_KIB 128)
