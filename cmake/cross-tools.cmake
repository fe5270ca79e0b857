# handix_emulator(VAR QEMU TRIPLE PROCESSOR [NATIVE_ON...]): the emulator
# that runs a machine's binaries here into VAR, empty where this machine
# runs them itself, NOTFOUND where it needs QEMU and has none. A host of
# the same processor runs them; so does one of the processors NATIVE_ON
# names, where its kernel starts the cross C library's own loader (an
# x86_64 kernel without 32-bit support refuses it). The toolchain files
# and the checks of the host tree use the same answer.
function(handix_emulator var qemu triple processor)
	if(processor STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
		set(${var} "" PARENT_SCOPE)
		return()
	endif()
	if(CMAKE_HOST_SYSTEM_PROCESSOR IN_LIST ARGN)
		file(GLOB loaders /usr/${triple}/lib*/ld*.so.[0-9])
		foreach(loader ${loaders})
			execute_process(COMMAND ${loader} --version RESULT_VARIABLE ran
				OUTPUT_QUIET ERROR_QUIET)
			if(ran STREQUAL "0")
				set(${var} "" PARENT_SCOPE)
				return()
			endif()
		endforeach()
	endif()
	find_program(HANDIX_EMULATOR_${qemu} ${qemu})
	set(${var} ${HANDIX_EMULATOR_${qemu}} PARENT_SCOPE)
endfunction()
