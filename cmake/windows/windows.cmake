# Shared by the toolchain files of cmake/windows/. Each holds the facts of
# one Windows build, one set() a line, and then includes this file:
#   HANDIX_WINDOWS          the build's name, as the zip names it
#   HANDIX_DESCRIPTION      the system and machine in a few words
#   HANDIX_MINGW_TRIPLE     the cross compilers' prefix
#   HANDIX_MINGW_PACKAGE    the Debian package of those compilers
#   CMAKE_SYSTEM_PROCESSOR  the processor
#   HANDIX_WINE_PACKAGES    the Debian packages that run its exe here
#   HANDIX_WINE_LOADER      the loader of those, in /usr/lib/wine
#   HANDIX_FILE_MACHINE     the exe as file(1) names it
#   HANDIX_HIGH_ENTROPY_VA  whether the image can take a 64-bit random base
#   HANDIX_SYMBOL_PREFIX    what the C symbols of the machine begin with
#   HANDIX_DEBIAN           the Debian releases that ship those packages
# The build is a static exe against the system's msvcrt.dll, with no C++
# runtime (cmake/program.cmake), and a zip of it (cmake/windows/zip.cmake).
set(CMAKE_SYSTEM_NAME Windows)
include(${CMAKE_CURRENT_LIST_DIR}/../cross-tools.cmake)
# The win32 compilers use the system's threads, not winpthreads, which a
# static exe would carry.
foreach(lang C CXX)
	if(lang STREQUAL C)
		set(driver gcc)
	else()
		set(driver g++)
	endif()
	handix_cross_compiler(${lang} ${HANDIX_WINDOWS} ${HANDIX_MINGW_PACKAGE}
		${HANDIX_MINGW_TRIPLE}-${driver}-win32 ${HANDIX_MINGW_TRIPLE}-${driver})
endforeach()
set(CMAKE_FIND_ROOT_PATH /usr/${HANDIX_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# The tests and the zip's check run the exe under wine.
find_program(HANDIX_WINE wine)
find_program(HANDIX_WINE_LOADER_PATH ${HANDIX_WINE_LOADER} PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT HANDIX_WINE OR NOT HANDIX_WINE_LOADER_PATH)
	# dpkg installs another architecture's packages only once it is added
	# to dpkg, and apt knows them only after the next update.
	set(install "apt-get install ${HANDIX_WINE_PACKAGES}")
	if(HANDIX_WINE_PACKAGES MATCHES ":i386")
		execute_process(COMMAND dpkg --print-foreign-architectures
			OUTPUT_VARIABLE foreign ERROR_QUIET)
		if(NOT foreign MATCHES "(^|\n)i386(\n|$)")
			set(install "dpkg --add-architecture i386 && apt-get update && ${install}")
		endif()
	endif()
	message(NOTICE "handix: wine's ${HANDIX_WINE_LOADER} not found (the ${HANDIX_WINDOWS} "
		"exe runs here under it): ${install}")
	message(FATAL_ERROR "handix: wine is missing")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${HANDIX_WINE})
set(HANDIX_WINDOWS ${HANDIX_WINDOWS} CACHE INTERNAL "The Windows build's name")
set(HANDIX_HIGH_ENTROPY_VA ${HANDIX_HIGH_ENTROPY_VA} CACHE INTERNAL
	"Whether the image can take a 64-bit random base")
set(HANDIX_SYMBOL_PREFIX "${HANDIX_SYMBOL_PREFIX}" CACHE INTERNAL
	"What the C symbols of the machine begin with")
