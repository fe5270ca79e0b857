# 32-bit x86 (i686): Debian's i386 cross compilers,
# musl-dev:i386 and qemu-i386-static.
set(HANDIX_DEB_ARCH i386)
set(HANDIX_GNU_TRIPLE i686-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(HANDIX_QEMU qemu-i386-static)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
