# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# 64-bit RISC-V: Debian's riscv64 compilers and musl-dev:riscv64 (from
# Debian 13 on); another machine runs its binaries under
# qemu-riscv64-static.
set(HANDIX_DEB_ARCH riscv64)
set(HANDIX_GNU_TRIPLE riscv64-linux-gnu)
set(HANDIX_COMPILER_PACKAGE g++-riscv64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(HANDIX_QEMU qemu-riscv64-static)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
