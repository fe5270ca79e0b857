# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# 64-bit POWER, little-endian: Debian's ppc64el compilers and
# musl-dev:ppc64el; another machine runs its binaries under
# qemu-ppc64le-static.
set(HANDIX_DEB_ARCH ppc64el)
set(HANDIX_GNU_TRIPLE powerpc64le-linux-gnu)
set(HANDIX_COMPILER_PACKAGE g++-powerpc64le-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(HANDIX_QEMU qemu-ppc64le-static)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
