# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# cmake -P zip-make.cmake with ZIP, MAN, EPOCH, MEMBERS, EXE, LICENSE,
# NOTICES, README, PAGE, STAGE and OUT set: makes the zip that
# cmake/windows/zip.cmake describes, of the MEMBERS in their order, each
# of which this file makes.
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
file(REMOVE ${OUT})

# Plain ASCII text, 80 columns, whatever the caller's locale and man
# settings are; man removes the overstrikes when it writes to a file.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C MANWIDTH=80
		--unset=MANOPT --unset=MANROFFOPT --unset=MAN_KEEP_FORMATTING --unset=MANPAGER
		--unset=PAGER ${MAN} -l ${PAGE}
	OUTPUT_FILE ${STAGE}/page RESULT_VARIABLE ran)
file(SIZE ${STAGE}/page size)
if(NOT ran STREQUAL "0" OR size EQUAL 0)
	message(FATAL_ERROR "handix: man renders nothing of ${PAGE} (${ran})")
endif()

foreach(pair "${LICENSE}=LICENSE.txt" "${NOTICES}=NOTICES.txt" "${README}=README.txt" "${STAGE}/page=MANUAL.txt")
	string(REGEX REPLACE "=([^=]*)$" "" from "${pair}")
	string(REGEX REPLACE "^.*=" "" to "${pair}")
	file(READ ${from} text)
	string(REPLACE "\n" "\r\n" text "${text}")
	file(WRITE ${STAGE}/${to} "${text}")
	file(CHMOD ${STAGE}/${to} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
file(REMOVE ${STAGE}/page)
file(COPY_FILE ${EXE} ${STAGE}/handix.exe)
file(CHMOD ${STAGE}/handix.exe PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
	GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

foreach(m ${MEMBERS})
	if(NOT EXISTS ${STAGE}/${m})
		message(FATAL_ERROR "handix: the zip's member ${m} is not made")
	endif()
	execute_process(COMMAND touch -d @${EPOCH} ${m} WORKING_DIRECTORY ${STAGE}
		COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# zip writes local times, so the time is UTC's.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP} -X -D -q -9 ${OUT} ${MEMBERS}
	WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY)
