# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# 32-bit x86: Debian's i386 compilers and musl-dev:i386. An x86_64 kernel
# with 32-bit support runs its binaries itself (cross.cmake tries it);
# another machine runs them under qemu-i386-static.
set(HANDIX_DEB_ARCH i386)
set(HANDIX_GNU_TRIPLE i686-linux-gnu)
set(HANDIX_COMPILER_PACKAGE g++-i686-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(HANDIX_QEMU qemu-i386-static)
set(HANDIX_NATIVE_ON x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
