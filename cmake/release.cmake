# SPDX-FileCopyrightText: the handix developers
# SPDX-License-Identifier: ISC

# The release, made by the ci tree from the release files that the
# platforms' trees HANDIX_PLATFORM_TREES built and tested, no second build
# (cmake/dist.cmake says what it holds), and the checks of what it holds,
# label dist. .ci/release names the trees and runs the three steps: the
# dist-candidate target makes the candidate in candidate/handix-VERSION,
# `ctest -L dist` checks it, and the dist target then publishes it in
# dist/handix-VERSION. Every build of the tree withdraws dist/, so a failed
# step leaves no release behind.
set(HANDIX_PLATFORM_TREES "" CACHE STRING
	"The platforms' trees whose release files the release holds; none: the tree makes no release")
set(HANDIX_MERGE "" CACHE PATH
	"The release files of another Debian release's platforms (.ci/release brings them in), of which the release takes those of the platforms that no tree of HANDIX_PLATFORM_TREES is")
set(HANDIX_SIGNING_KEY "" CACHE STRING
	"The OpenPGP key, as gpg --local-user names it, that signs the release's SHA256SUMS; none: unsigned")
set(published ${PROJECT_BINARY_DIR}/dist)
add_custom_target(dist-withdraw ALL COMMAND ${CMAKE_COMMAND} -E rm -rf ${published} VERBATIM)
if(NOT HANDIX_PLATFORM_TREES)
	message(STATUS "handix: no HANDIX_PLATFORM_TREES, so this tree makes no release (.ci/release)")
	return()
endif()

set(candidate ${PROJECT_BINARY_DIR}/candidate/handix-${PROJECT_VERSION})
# The CycloneDX library that makes and validates the bill of materials,
# installed by npm from the versions of pkg/sbom's lock file.
handix_require(HANDIX_NODE node nodejs "the bill of materials")
handix_require(HANDIX_NPM npm npm "the bill of materials")
set(sbom ${PROJECT_BINARY_DIR}/sbom)
foreach(f package.json package-lock.json .npmrc)
	configure_file(${PROJECT_SOURCE_DIR}/pkg/sbom/${f} ${sbom}/${f} COPYONLY)
endforeach()
add_custom_command(OUTPUT ${sbom}/node_modules/.package-lock.json
	COMMAND sh -c [=["$0" ci --omit=optional --no-audit --no-fund --prefix "$1" || { echo "handix: npm ci did not install the packages of pkg/sbom/package-lock.json, which needs the npm registry (npm's words above)"; exit 1; }]=]
		${HANDIX_NPM} ${sbom}
	DEPENDS ${sbom}/package.json ${sbom}/package-lock.json
	COMMENT "Installing the CycloneDX library from pkg/sbom/package-lock.json"
	VERBATIM)
add_custom_target(handix_sbom_library DEPENDS ${sbom}/node_modules/.package-lock.json)

string(REPLACE ";" "," trees "${HANDIX_PLATFORM_TREES}")
add_custom_target(dist-candidate
	COMMAND ${CMAKE_COMMAND} -E rm -rf ${published}
	COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DOUT=${candidate}
		-DVERSION=${PROJECT_VERSION} -DEPOCH=${HANDIX_EPOCH} "-DCOPYRIGHT=${HANDIX_COPYRIGHT}"
		-DTREES=${trees} -DMERGE=${HANDIX_MERGE} -DSIGNING_KEY=${HANDIX_SIGNING_KEY}
		-DNODE=${HANDIX_NODE} -DSBOM_MODULES=${sbom}/node_modules
		-P ${PROJECT_SOURCE_DIR}/cmake/dist.cmake
	COMMENT "Making the release candidate ${candidate}"
	VERBATIM)
add_dependencies(dist-candidate handix_sbom_library)
add_custom_target(dist
	COMMAND ${CMAKE_COMMAND} -E chdir ${candidate} sha256sum --strict --quiet -c SHA256SUMS
	COMMAND ${CMAKE_COMMAND} -E rm -rf ${published}
	COMMAND ${CMAKE_COMMAND} -E make_directory ${published}
	COMMAND ${CMAKE_COMMAND} -E copy_directory ${candidate} ${published}/handix-${PROJECT_VERSION}
	COMMENT "Publishing the checked release in ${published}/handix-${PROJECT_VERSION}"
	VERBATIM)

# Its sums: sha256sum -c passes on SHA256SUMS, which lists every other file
# once. The twin's known-bad input: a copy with a byte of the source
# tarball changed.
set(dist bash ${checks}/dist.sh)
handix_check(dist:sums dist ${dist} sums ${candidate})
handix_twin(dist:sums dist "^dist: .*: sha256sum -c SHA256SUMS fails" ${dist} sums ${candidate}
	--changed-byte)
# Each file is the one that made it: the source tarball git archive of the
# commit, each platform's files those its tree tested, or those of the
# other release, whose sums pass. The twin's known-bad input: a copy whose
# package has a byte changed and whose sums are made anew, so that only
# the comparison with its tree's file can tell.
set(merged -)
if(HANDIX_MERGE)
	set(merged ${HANDIX_MERGE})
endif()
handix_check(dist:taken dist ${dist} taken ${candidate} ${PROJECT_SOURCE_DIR} ${merged}
	${HANDIX_PLATFORM_TREES})
handix_twin(dist:taken dist "^dist: .*: handix_[^ ]*deb is not the file that [^ ]* made" ${dist}
	taken ${candidate} ${PROJECT_SOURCE_DIR} ${merged} ${HANDIX_PLATFORM_TREES} --changed-package)
# The merge takes nothing from a folder whose sums fail: the release made
# from a copy of HANDIX_MERGE with a byte of one of its files changed. The
# merged release holds every platform of every toolchain file (names,
# cmake/checks.cmake); the twin's known-bad input names one more.
if(HANDIX_MERGE)
	handix_check(dist:platforms dist ${dist} platforms ${candidate} ${names})
	handix_twin(dist:platforms dist "^dist: .*: it lacks the release files of z80$" ${dist}
		platforms ${candidate} ${names} z80)
	handix_check(dist:merge dist ${dist} merge ${HANDIX_MERGE} ${PROJECT_SOURCE_DIR}/cmake/dist.cmake
		${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DVERSION=${PROJECT_VERSION}
		-DEPOCH=${HANDIX_EPOCH} "-DCOPYRIGHT=${HANDIX_COPYRIGHT}" -DTREES=${trees}
		-DNODE=${HANDIX_NODE} -DSBOM_MODULES=${sbom}/node_modules)
	set_tests_properties(dist:merge PROPERTIES PASS_REGULAR_EXPRESSION
		"(^|\n)dist: [^\n]*: sha256sum -c SHA256SUMS fails, so none of its files is taken(\n|$)")
endif()
# The source tarball, as the tree, states each file's copyright and
# licence as REUSE reads them.
handix_check(dist:reuse dist sh -c [=[rm -rf "$2" && mkdir -p "$2" && tar -xzf "$1" -C "$2" && exec "$3" --root "$2/$4" lint]=]
	sh ${candidate}/handix-${PROJECT_VERSION}.tar.gz ${PROJECT_BINARY_DIR}/dist-reuse ${HANDIX_REUSE}
	handix-${PROJECT_VERSION})
# The bill of materials: its files' sums by sha256sum -c, and the rest by
# the validator of the CycloneDX library (tests/checks/sbom.sh). The
# twins' known-bad inputs: copies of it without the program's name, which
# the schema requires, without its dependencies, with a file's SHA-256
# changed, without a file, without a library's licence, and with the
# SHA-256 of an archive's program changed.
set(bom ${candidate}/handix-${PROJECT_VERSION}.cdx.json)
set(sbom_sh sh ${checks}/sbom.sh)
handix_check(dist:sbom dist ${sbom_sh} ${bom})
set(twins dist:sbom)
foreach(twin
		"-|^sbom: .*: not valid CycloneDX 1.6: /metadata/component must have required property 'name'$|--without metadata.component.name"
		"dependencies|^sbom: .* \\(copy without dependencies\\): lists no package linked into |--without dependencies"
		"sum|^sbom: .* \\(copy with the SHA-256 of [^ ]+ changed\\): sha256sum -c in .*: [^ ]+: FAILED|--changed-sum"
		"file|^sbom: .* \\(copy without the file component [^ ]+\\): names no component of type file [^ ]+, which |--dropped-file"
		"licence|^sbom: .* \\(copy without the licence of [^ ]+\\): gives the library [^ ]+ no licence$|--dropped-licence"
		"program|^sbom: .* \\(copy with the SHA-256 of [^ ]+ in [^ ]+ changed\\): gives the program [^ ]+ of [^ ]+ the SHA-256 |--changed-program")
	string(REPLACE "|" ";" twin "${twin}")
	list(GET twin 0 name)
	list(GET twin 1 message)
	list(GET twin 2 option)
	separate_arguments(option UNIX_COMMAND "${option}")
	set(of dist:sbom)
	if(NOT name STREQUAL "-")
		set(of dist:sbom:${name})
	endif()
	handix_twin(${of} dist "${message}" OF dist:sbom ${sbom_sh} ${option} ${bom})
	list(APPEND twins ${of}:twin)
endforeach()
set_tests_properties(${twins} PROPERTIES ENVIRONMENT NODE_PATH=${sbom}/node_modules)
# The signature, where a key signs the release: gpgv, with no key but the
# public one of HANDIX_SIGNING_KEY, passes it, and fails it on sums with
# a byte changed.
if(HANDIX_SIGNING_KEY)
	set(signature bash ${checks}/signature.sh ${candidate} ${HANDIX_SIGNING_KEY})
	handix_check(dist:signature dist ${signature})
	handix_twin(dist:signature dist "^signature: .*: gpgv fails on SHA256SUMS.asc" ${signature}
		--changed-byte)
endif()
