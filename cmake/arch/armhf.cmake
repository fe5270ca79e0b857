# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# 32-bit ARM, hard float: Debian's armhf compilers and musl-dev:armhf;
# another machine runs its binaries under qemu-arm-static.
set(HANDIX_DEB_ARCH armhf)
set(HANDIX_GNU_TRIPLE arm-linux-gnueabihf)
set(HANDIX_COMPILER_PACKAGE g++-arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(HANDIX_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
