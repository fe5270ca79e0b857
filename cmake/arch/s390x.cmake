# IBM Z (s390x), big-endian: Debian's s390x cross compilers,
# musl-dev:s390x and qemu-s390x-static.
set(HANDIX_DEB_ARCH s390x)
set(HANDIX_GNU_TRIPLE s390x-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(HANDIX_QEMU qemu-s390x-static)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
