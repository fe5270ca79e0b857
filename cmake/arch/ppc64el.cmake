# 64-bit POWER, little-endian (ppc64le): Debian's ppc64el cross compilers,
# musl-dev:ppc64el and qemu-ppc64le-static.
set(HANDIX_DEB_ARCH ppc64el)
set(HANDIX_GNU_TRIPLE powerpc64le-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(HANDIX_QEMU qemu-ppc64le-static)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
