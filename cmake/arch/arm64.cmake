# 64-bit ARM (aarch64): Debian's arm64 cross compilers,
# musl-dev:arm64 and qemu-aarch64-static.
set(HANDIX_DEB_ARCH arm64)
set(HANDIX_GNU_TRIPLE aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(HANDIX_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
