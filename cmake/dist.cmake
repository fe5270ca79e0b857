# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# cmake -DSOURCE=DIR -DOUT=DIR -DVERSION=V -DEPOCH=SECONDS "-DCOPYRIGHT=LINE"
#   -DTREES=TREE,... [-DMERGE=DIR] [-DSIGNING_KEY=KEY] -DNODE=node
#   -DSBOM_MODULES=DIR -P cmake/dist.cmake
# The release, made anew in OUT, handix-V/, from what the platforms' trees
# TREES built and tested, no second build:
#   handix-V.tar.gz            the source: git archive of the commit that
#                              SOURCE has checked out
#   handix_V_P.deb, handix-V-linux-P.tar.gz, handix-V-P.zip
#                              each tree's release files, as it made them
#   the release files of each platform that no tree of TREES is, taken
#   from MERGE, the folder that .ci/release brings from a bare root of
#   another Debian release (.ci/platforms --out): only once its
#   SHA256SUMS passes, and it is of the same commit
#   handix-V.cdx.json          the bill of materials (pkg/sbom/make.js,
#                              with the CycloneDX library of SBOM_MODULES)
#   SHA256SUMS                 of every other file, by sha256sum
#   SHA256SUMS.asc             its signature by the key SIGNING_KEY, by gpg,
#                              where one is named; without one the release
#                              holds none, and says it is unsigned
cmake_minimum_required(VERSION 3.25)
foreach(v SOURCE OUT VERSION EPOCH COPYRIGHT TREES NODE SBOM_MODULES)
	if(NOT DEFINED ${v} OR "${${v}}" STREQUAL "")
		message(FATAL_ERROR "dist: no ${v} given")
	endif()
endforeach()
string(REPLACE "," ";" TREES "${TREES}")

function(run)
	execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed)
	if(failed)
		string(REPLACE ";" " " command "${ARGN}")
		message(FATAL_ERROR "dist: failed: ${command}")
	endif()
endfunction()

# The source is the commit, so the work tree must be it.
execute_process(COMMAND git -C ${SOURCE} status --porcelain --untracked-files=no
	OUTPUT_VARIABLE dirty RESULT_VARIABLE failed)
if(failed)
	message(FATAL_ERROR "dist: ${SOURCE} is no git checkout: the source tarball is git archive of "
		"its commit, so make the release in a git clone of the project (apt-get install git)")
endif()
if(NOT dirty STREQUAL "")
	message(FATAL_ERROR "dist: ${SOURCE} differs from its commit, which the release is of: commit first")
endif()
execute_process(COMMAND git -C ${SOURCE} rev-parse HEAD OUTPUT_VARIABLE commit
	OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(name handix-${VERSION})
run(git -C ${SOURCE} archive --format=tar.gz --prefix=${name}/ -o ${OUT}/${name}.tar.gz HEAD)

# FILE=PROVENANCE of each release file, for the bill of materials, and the
# platforms made here.
set(artifacts "")
set(made "")
set(patterns handix_${VERSION}_*.deb handix-${VERSION}-linux-*.tar.gz handix-${VERSION}-*.zip)
foreach(tree ${TREES})
	set(files "")
	foreach(p ${patterns})
		file(GLOB f RELATIVE ${tree} ${tree}/${p})
		list(APPEND files ${f})
	endforeach()
	if(files STREQUAL "" OR NOT EXISTS ${tree}/provenance)
		message(FATAL_ERROR "dist: ${tree} holds no release file and provenance: its platform's "
			"tree makes them (cmake --build TREE --target all package)")
	endif()
	foreach(f ${files})
		file(COPY_FILE ${tree}/${f} ${OUT}/${f})
		list(APPEND artifacts ${f}=${tree}/provenance)
	endforeach()
	list(APPEND made ${files})
endforeach()

if(MERGE)
	file(READ ${MERGE}/commit theirs)
	string(STRIP "${theirs}" theirs)
	if(NOT theirs STREQUAL commit)
		message(FATAL_ERROR "dist: ${MERGE} holds the release files of the commit ${theirs}, not "
			"of this one, ${commit}: .ci/release makes them anew")
	endif()
	execute_process(COMMAND sha256sum --strict --quiet -c SHA256SUMS WORKING_DIRECTORY ${MERGE}
		RESULT_VARIABLE failed)
	if(failed)
		# A line of its own: CMake's error folds its text.
		message(NOTICE "dist: ${MERGE}: sha256sum -c SHA256SUMS fails, so none of its files is taken")
		message(FATAL_ERROR "dist: no release of files whose sums fail")
	endif()
	file(STRINGS ${MERGE}/SHA256SUMS listed)
	foreach(line ${listed})
		string(REGEX REPLACE "^[0-9a-f]+  " "" f "${line}")
		if(f MATCHES "^handix_${VERSION}_(.+)\\.deb$|^handix-${VERSION}-linux-(.+)\\.tar\\.gz$|^handix-${VERSION}-(.+)\\.zip$")
			set(p ${CMAKE_MATCH_1}${CMAKE_MATCH_2}${CMAKE_MATCH_3})
			set(ours "")
			foreach(m ${made})
				if(m MATCHES "_${p}\\.deb$|-${p}\\.tar\\.gz$|-${p}\\.zip$")
					set(ours ${m})
				endif()
			endforeach()
			if(ours STREQUAL "")
				file(COPY_FILE ${MERGE}/${f} ${OUT}/${f})
				list(APPEND artifacts ${f}=${MERGE}/provenance/${p})
			endif()
		endif()
	endforeach()
endif()

# The library sorts with the locale's collation: C's is the one order.
run(${CMAKE_COMMAND} -E env NODE_PATH=${SBOM_MODULES} LC_ALL=C ${NODE} ${SOURCE}/pkg/sbom/make.js
	--name handix --version ${VERSION} --epoch ${EPOCH} --copyright ${COPYRIGHT}
	--commit ${commit} --source ${name}.tar.gz --out ${OUT}/${name}.cdx.json ${OUT} ${artifacts})

file(GLOB files RELATIVE ${OUT} ${OUT}/*)
list(SORT files)
execute_process(COMMAND sha256sum -- ${files} WORKING_DIRECTORY ${OUT}
	OUTPUT_FILE ${OUT}/SHA256SUMS.new RESULT_VARIABLE failed)
if(failed)
	message(FATAL_ERROR "dist: sha256sum failed")
endif()
file(RENAME ${OUT}/SHA256SUMS.new ${OUT}/SHA256SUMS)
list(LENGTH files n)
if(SIGNING_KEY)
	run(gpg --batch --yes --local-user ${SIGNING_KEY} --armor --detach-sign
		--output ${OUT}/SHA256SUMS.asc ${OUT}/SHA256SUMS)
	message(STATUS "dist: ${OUT}: ${n} files, SHA256SUMS, and SHA256SUMS.asc signed by ${SIGNING_KEY}")
else()
	message(STATUS "dist: ${OUT}: ${n} files and SHA256SUMS, unsigned: no HANDIX_SIGNING_KEY names a key")
endif()
