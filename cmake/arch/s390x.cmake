# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# IBM Z, big-endian: Debian's s390x compilers and musl-dev:s390x; another
# machine runs its binaries under qemu-s390x-static.
set(HANDIX_DEB_ARCH s390x)
set(HANDIX_GNU_TRIPLE s390x-linux-gnu)
set(HANDIX_COMPILER_PACKAGE g++-s390x-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(HANDIX_QEMU qemu-s390x-static)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
