# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# 32-bit MIPS, little-endian: Debian's mipsel compilers and
# musl-dev:mipsel; another machine runs its binaries under
# qemu-mipsel-static.
set(HANDIX_DEB_ARCH mipsel)
set(HANDIX_GNU_TRIPLE mipsel-linux-gnu)
set(HANDIX_COMPILER_PACKAGE g++-mipsel-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR mips)
set(HANDIX_QEMU qemu-mipsel-static)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
