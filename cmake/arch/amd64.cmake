# 64-bit x86 (x86_64): Debian's x86_64-linux-gnu compilers and musl-dev:amd64,
# for a build that names its machine like the others; it runs natively.
set(HANDIX_DEB_ARCH amd64)
set(HANDIX_GNU_TRIPLE x86_64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(HANDIX_QEMU "")
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
