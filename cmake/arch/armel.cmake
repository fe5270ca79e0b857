# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# 32-bit ARM, soft float: Debian's armel compilers and musl-dev:armel;
# another machine runs its binaries under qemu-arm-static.
set(HANDIX_DEB_ARCH armel)
set(HANDIX_GNU_TRIPLE arm-linux-gnueabi)
set(HANDIX_COMPILER_PACKAGE g++-arm-linux-gnueabi)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(HANDIX_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
