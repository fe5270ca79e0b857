# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# cmake -DSOURCE=DIR -DTREE=DIR -DOUT=DIR -DVERSION=V -DEPOCH=SECONDS
#   "-DCOPYRIGHT=LINE" -DDEB_PLATFORMS=P,P... -DZIP_PLATFORMS=P,P...
#   -DTARBALL_MEMBERS=F,F... -DNODE_PATH=DIR
#   [-DSIGNING_KEY=KEY] [-DMERGE=DIR] -P cmake/dist.cmake
# The release, made anew in OUT from what the checks of the ci tree TREE
# tested, no second build:
#   handix-V.tar.gz               the files git tracks in SOURCE, under
#                                 handix-V/
#   handix_V_P.deb                each Linux platform's package, as built in
#                                 TREE/arch/P
#   handix-V-linux-P.tar.gz       the same platform for any Linux: under
#                                 handix-V-linux-P/, the TARBALL_MEMBERS,
#                                 each made here: bin/handix (the packaged
#                                 bytes), share/man/man1/handix.1, LICENSE,
#                                 NOTICES (the notices of the code of other
#                                 packages in it, cmake/notices.cmake, as
#                                 TREE/arch/P made them), README.md and
#                                 changelog
#   handix-V-P.zip                each Windows build's zip, as built in
#                                 TREE/windows/P
#   the files of another Debian release's platforms, where MERGE names
#   the folder that .ci/release brings them in from a bare root of that
#   release: the release it made and checked there of the same commit
#   (MERGE/handix-V, whose SHA256SUMS must pass), the provenance of each
#   of its platforms (MERGE/provenance/P) and the commit (MERGE/commit);
#   each package, tarball and zip of a platform not built here is taken
#   from it as it is
#   handix-V.cdx.json             the bill of materials (pkg/sbom/make.js,
#                                 with the node_modules folder DIR):
#                                 every other file with its SHA-256, the
#                                 source tarball and git commit each
#                                 package, tarball and zip is built from,
#                                 the packages linked into each, and the
#                                 tools that built it
#   SHA256SUMS                    of every other file, as sha256sum -c reads
#                                 it
#   SHA256SUMS.asc                its detached OpenPGP signature by the key
#                                 SIGNING_KEY, where one is named (gpg's
#                                 --local-user); without one the release
#                                 holds none, and its build says unsigned
# The same sources make the same bytes: members in a fixed order (the
# source tarball's by name, a Linux tarball's as TARBALL_MEMBERS lists
# them, each after its folders, the zip's as its members list), of owner
# and group 0, each file time EPOCH, modes that no umask changes, and
# gzip records no name or time.
cmake_minimum_required(VERSION 3.25)
foreach(v SOURCE TREE OUT VERSION EPOCH COPYRIGHT TARBALL_MEMBERS NODE_PATH)
	if(NOT DEFINED ${v})
		message(FATAL_ERROR "dist: no ${v} given")
	endif()
endforeach()
string(REPLACE "," ";" DEB_PLATFORMS "${DEB_PLATFORMS}")
string(REPLACE "," ";" ZIP_PLATFORMS "${ZIP_PLATFORMS}")
string(REPLACE "," ";" TARBALL_MEMBERS "${TARBALL_MEMBERS}")
# The tarball's entries: each member after the folders on its way, the
# top folder first.
set(entries /)
foreach(m ${TARBALL_MEMBERS})
	string(REPLACE "/" ";" parts "${m}")
	list(POP_BACK parts)
	set(path "")
	foreach(part ${parts})
		string(APPEND path "/${part}")
		if(NOT "${path}/" IN_LIST entries)
			list(APPEND entries "${path}/")
		endif()
	endforeach()
	list(APPEND entries /${m})
endforeach()

function(run)
	execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed)
	if(failed)
		string(REPLACE ";" " " command "${ARGN}")
		message(FATAL_ERROR "dist: failed: ${command}")
	endif()
endfunction()

# tarball(FILE FOLDER PREFIX COMMAND...): a tar.gz of the paths, relative
# to FOLDER, that COMMAND writes, each ended by a zero byte; each member's
# name begins with PREFIX. A symbolic link's target is kept as it is (the
# S flag): LICENSE points to LICENSES/ISC.txt beside it, under PREFIX too.
function(tarball file folder prefix)
	execute_process(
		COMMAND ${ARGN}
		COMMAND tar -C ${folder} --no-recursion --null -T - --transform "s|^|${prefix}|S"
			--sort=name --format=gnu --mtime=@${EPOCH} --owner=0 --group=0 --numeric-owner
			--mode=u+w,go-w,a+rX -cf -
		COMMAND gzip -9 -n
		OUTPUT_FILE ${file} RESULTS_VARIABLE results)
	if(NOT results MATCHES "^0(;0)*$")
		message(FATAL_ERROR "dist: ${file} cannot be made")
	endif()
endfunction()

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(stage ${OUT}.stage)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})

# The source: what git tracks, with the work tree's bytes.
set(name handix-${VERSION})
execute_process(COMMAND git -C ${SOURCE} rev-parse --is-inside-work-tree OUTPUT_QUIET
	ERROR_QUIET RESULT_VARIABLE failed)
if(failed)
	message(FATAL_ERROR "dist: ${SOURCE} is no git checkout: the source tarball holds what git "
		"tracks, so make the release in a git clone of the project (apt-get install git)")
endif()
tarball(${OUT}/${name}.tar.gz ${SOURCE} ${name}/ git -C ${SOURCE} ls-files -z)
execute_process(COMMAND git -C ${SOURCE} rev-parse HEAD OUTPUT_VARIABLE commit
	OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# FILE=PROVENANCE of each package, tarball and zip, for the bill of
# materials.
set(artifacts "")

foreach(p ${DEB_PLATFORMS})
	set(deb ${TREE}/arch/${p}/handix_${VERSION}_${p}.deb)
	if(NOT EXISTS ${deb})
		message(FATAL_ERROR "dist: no ${deb}: the ${p}:build check makes it")
	endif()
	file(COPY_FILE ${deb} ${OUT}/handix_${VERSION}_${p}.deb)
	set(top handix-${VERSION}-linux-${p})
	list(APPEND artifacts handix_${VERSION}_${p}.deb=${TREE}/arch/${p}/provenance
		${top}.tar.gz=${TREE}/arch/${p}/provenance)
	set(x ${stage}/${p}.deb)
	run(dpkg-deb -x ${deb} ${x})
	set(t ${stage}/${top})
	file(MAKE_DIRECTORY ${t}/bin ${t}/share/man/man1)
	file(COPY_FILE ${x}/usr/bin/handix ${t}/bin/handix)
	file(CHMOD ${t}/bin/handix FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
		GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
	execute_process(COMMAND gzip -dc ${x}/usr/share/man/man1/handix.1.gz
		OUTPUT_FILE ${t}/share/man/man1/handix.1)
	execute_process(COMMAND gzip -dc ${x}/usr/share/doc/handix/changelog.gz
		OUTPUT_FILE ${t}/changelog)
	file(COPY_FILE ${SOURCE}/LICENSE ${t}/LICENSE)
	file(COPY_FILE ${TREE}/arch/${p}/NOTICES ${t}/NOTICES)
	file(COPY_FILE ${SOURCE}/README.md ${t}/README.md)
	foreach(m ${TARBALL_MEMBERS})
		if(NOT EXISTS ${t}/${m})
			message(FATAL_ERROR "dist: the tarball's member ${m} is not made")
		endif()
	endforeach()
	tarball(${OUT}/${top}.tar.gz ${stage} "" printf "${top}%s\\0" ${entries})
endforeach()

foreach(p ${ZIP_PLATFORMS})
	set(zip ${TREE}/windows/${p}/handix-${VERSION}-${p}.zip)
	if(NOT EXISTS ${zip})
		message(FATAL_ERROR "dist: no ${zip}: the ${p}:build check makes it")
	endif()
	file(COPY_FILE ${zip} ${OUT}/handix-${VERSION}-${p}.zip)
	list(APPEND artifacts handix-${VERSION}-${p}.zip=${TREE}/windows/${p}/provenance)
endforeach()
file(REMOVE_RECURSE ${stage})

if(MERGE)
	file(READ ${MERGE}/commit theirs)
	string(STRIP "${theirs}" theirs)
	if(NOT theirs STREQUAL commit)
		message(FATAL_ERROR "dist: ${MERGE} holds the release of the commit ${theirs}, not of "
			"this one, ${commit}: .ci/release makes it anew")
	endif()
	run(${CMAKE_COMMAND} -E chdir ${MERGE}/${name} sha256sum --strict --quiet -c SHA256SUMS)
	file(GLOB theirs RELATIVE ${MERGE}/${name} ${MERGE}/${name}/handix*)
	foreach(f ${theirs})
		if(f MATCHES "^handix_${VERSION}_(.+)\\.deb$|^handix-${VERSION}-linux-(.+)\\.tar\\.gz$")
			set(p ${CMAKE_MATCH_1}${CMAKE_MATCH_2})
			set(ours ${DEB_PLATFORMS})
		elseif(f MATCHES "^handix-${VERSION}-(.+)\\.zip$")
			set(p ${CMAKE_MATCH_1})
			set(ours ${ZIP_PLATFORMS})
		else()
			continue()
		endif()
		if(NOT p IN_LIST ours)
			file(COPY_FILE ${MERGE}/${name}/${f} ${OUT}/${f})
			list(APPEND artifacts ${f}=${MERGE}/provenance/${p})
		endif()
	endforeach()
endif()

run(${CMAKE_COMMAND} -E env NODE_PATH=${NODE_PATH} LC_ALL=C
	node ${CMAKE_CURRENT_LIST_DIR}/../pkg/sbom/make.js --name handix --version ${VERSION}
	--epoch ${EPOCH} --copyright "${COPYRIGHT}" --commit ${commit} --source ${name}.tar.gz
	--out ${OUT}/${name}.cdx.json ${OUT} ${artifacts})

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
