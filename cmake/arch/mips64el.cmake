# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# 64-bit MIPS, little-endian: Debian's mips64el compilers and
# musl-dev:mips64el; another machine runs its binaries under
# qemu-mips64el-static.
set(HANDIX_DEB_ARCH mips64el)
set(HANDIX_GNU_TRIPLE mips64el-linux-gnuabi64)
set(HANDIX_COMPILER_PACKAGE g++-mips64el-linux-gnuabi64)
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(HANDIX_QEMU qemu-mips64el-static)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
