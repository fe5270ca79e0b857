# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# 64-bit x86: Debian's amd64 compilers and musl-dev:amd64; another machine
# runs its binaries under qemu-x86_64-static.
set(HANDIX_DEB_ARCH amd64)
set(HANDIX_GNU_TRIPLE x86_64-linux-gnu)
set(HANDIX_COMPILER_PACKAGE g++-x86-64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(HANDIX_QEMU qemu-x86_64-static)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
