# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# 64-bit ARM: Debian's arm64 compilers and musl-dev:arm64; another machine
# runs its binaries under qemu-aarch64-static.
set(HANDIX_DEB_ARCH arm64)
set(HANDIX_GNU_TRIPLE aarch64-linux-gnu)
set(HANDIX_COMPILER_PACKAGE g++-aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(HANDIX_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
