# handix_require(VAR NAME PACKAGE WHY): finds the program NAME into VAR, or
# stops the configure with one line naming it and the Debian package that
# provides it.
function(handix_require var name package why)
	find_program(${var} ${name})
	if(NOT ${var})
		message(NOTICE "handix: ${name} not found (${why}): apt-get install ${package}")
		message(FATAL_ERROR "handix: a tool is missing")
	endif()
endfunction()

# Before project(): a preset that names a compiler that is not installed
# stops with one line naming its package; project() would stop too, but
# without the package, after several lines about CC. A toolchain file
# (cmake/arch/) names the compilers over the preset's and checks its own,
# so a cross build needs no compiler for the host.
function(handix_require_compilers)
	if(CMAKE_TOOLCHAIN_FILE)
		return()
	endif()
	foreach(lang C CXX)
		set(cc "${CMAKE_${lang}_COMPILER}")
		if(cc STREQUAL "" OR IS_ABSOLUTE "${cc}")
			continue()
		endif()
		if(cc MATCHES "^clang")
			set(package clang)
		elseif(cc STREQUAL "gcc")
			set(package gcc)
		else()
			set(package "${cc}")
		endif()
		handix_require(HANDIX_FOUND_${lang}_COMPILER "${cc}" "${package}"
			"the ${lang} compiler this build names")
	endforeach()
endfunction()
