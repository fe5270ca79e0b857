# 32-bit ARM, hard float (armv7): Debian's armhf cross compilers,
# musl-dev:armhf and qemu-arm-static.
set(HANDIX_DEB_ARCH armhf)
set(HANDIX_GNU_TRIPLE arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(HANDIX_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
