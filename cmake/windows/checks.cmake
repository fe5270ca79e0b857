# The checks of the Windows builds, in the ci tree (cmake/checks.cmake):
# for each toolchain file of cmake/windows/ whose facts list this Debian
# release (HANDIX_WINDOWS_BUILDS), its build from nothing, a wine prefix
# of its own, the exe's machine and hardening, its build's refusals, the
# zip, and the suites that start the program, run against its exe under
# wine.
# The toolchain files are named after their builds, win and a number;
# the rest of the folder is shared by them.
file(GLOB toolchains ${PROJECT_SOURCE_DIR}/cmake/windows/win[0-9]*.cmake)
set(builds "")
foreach(toolchain ${toolchains})
	get_filename_component(w ${toolchain} NAME_WE)
	handix_facts(${toolchain} f)
	if(NOT f_HANDIX_WINDOWS STREQUAL w)
		message(FATAL_ERROR "handix: cmake/windows/${w}.cmake names the build ${f_HANDIX_WINDOWS}")
	endif()
	handix_for_this_release(here "${f_HANDIX_DEBIAN}")
	if(here)
		list(APPEND builds ${w})
	endif()
	set(fact_${w}_machine "${f_HANDIX_FILE_MACHINE}")
	set(fact_${w}_triple ${f_HANDIX_MINGW_TRIPLE})
endforeach()
set(HANDIX_WINDOWS_BUILDS "${builds}" CACHE STRING
	"The Windows builds of cmake/windows/ the checks build and run (default: those this Debian release ships the compilers for)")
if(HANDIX_WINDOWS_BUILDS)
	message(STATUS "handix: the checks build and run the Windows builds ${HANDIX_WINDOWS_BUILDS}")
	include(${PROJECT_SOURCE_DIR}/cmake/windows/wine.cmake)
	handix_require(HANDIX_CHECK_WINE wine "${HANDIX_WINE_PACKAGES}" "the Windows checks"
		"${HANDIX_WINE_PREPARE}")
	foreach(loader ${HANDIX_WINE_LOADERS})
		get_filename_component(l ${loader} NAME)
		handix_require(HANDIX_CHECK_WINE_LOADER_${l} ${loader} "${HANDIX_WINE_PACKAGES}"
			"the Windows checks" "${HANDIX_WINE_PREPARE}")
	endforeach()
	handix_require(HANDIX_UNZIP unzip unzip "the Windows zip checks")
	handix_require(HANDIX_ZIP zip zip "the Windows zip")
else()
	message(STATUS "handix: the checks build and run no Windows build")
endif()

# Suite cases that a Windows exe skips, for what Windows itself does
# otherwise (tests/harness.h, windows_program).
set(skippable_cli_test "^(Cli\\.(EachTextIsOneWriteCall|NoWriteFollowsAFailedOne)|Extremes\\.(LongestCardTexts|EveryByteValue)|ProgramUnderTest\\.IsTheStaticMuslBinary)$")
set(skippable_alloc_fault_test "")

foreach(w ${HANDIX_WINDOWS_BUILDS})
	if(NOT EXISTS ${PROJECT_SOURCE_DIR}/cmake/windows/${w}.cmake)
		message(FATAL_ERROR "handix: HANDIX_WINDOWS_BUILDS names ${w}, which cmake/windows/ lacks")
	endif()
	set(tree ${PROJECT_BINARY_DIR}/windows/${w})
	set(prefix ${PROJECT_BINARY_DIR}/windows/${w}-wineprefix)
	set(exe ${tree}/handix.exe)
	# Wine's own lines on standard error are off, the exe's arguments are
	# read as UTF-8, and wine has the runtime folder that a login session
	# would give it: without one Debian 13's wine says so on standard error.
	set(runtime ${PROJECT_BINARY_DIR}/windows/runtime)
	set(wine_env "WINEPREFIX=${prefix};WINEDEBUG=-all;LC_ALL=C.UTF-8;XDG_RUNTIME_DIR=${runtime}")
	handix_check(${w}:build "${w};build" sh ${PROJECT_SOURCE_DIR}/tests/checks/build.sh
		${PROJECT_SOURCE_DIR} ${tree} ${PROJECT_SOURCE_DIR}/cmake/windows/${w}.cmake
		all handix_failing_alloc zip)
	set_tests_properties(${w}:build PROPERTIES FIXTURES_SETUP ${w})
	# Made once, before any run: wine makes a missing prefix on its first
	# start, and runs that start at once race to make it. Wine makes the
	# prefix only in a folder that exists.
	handix_check(${w}:wineprefix ${w} sh -c
		"rm -rf \"$1\" && mkdir -p \"\${1%/*}\" && mkdir -p -m 700 \"$2\" && wineboot -i && wineserver -w || (echo \"wineprefix: wine cannot make the prefix $1\" && exit 1)"
		sh ${prefix} ${runtime})
	set_tests_properties(${w}:wineprefix PROPERTIES FIXTURES_SETUP ${w}-wine
		ENVIRONMENT "${wine_env}")
	handix_check(${w}:machine ${w} sh ${PROJECT_SOURCE_DIR}/tests/checks/machine.sh ${exe}
		"${fact_${w}_machine}")
	handix_check(${w}:hardening "${w};hardening" bash
		${PROJECT_SOURCE_DIR}/tests/checks/pe-hardening.sh ${exe} ${fact_${w}_triple}-objdump)
	handix_check(${w}:build-faults "${w};build-faults" bash
		${PROJECT_SOURCE_DIR}/tests/checks/build-faults.sh ${PROJECT_SOURCE_DIR} --preset release
		--toolchain ${PROJECT_SOURCE_DIR}/cmake/windows/${w}.cmake)
	set_tests_properties(${w}:machine ${w}:hardening PROPERTIES FIXTURES_REQUIRED ${w})
	handix_check(${w}:zip "${w};package" bash ${PROJECT_SOURCE_DIR}/tests/checks/zip.sh
		${tree}/handix-${PROJECT_VERSION}-${w}.zip ${exe} ${PROJECT_SOURCE_DIR}/LICENSE
		${PROJECT_SOURCE_DIR}/README.md ${HANDIX_CHECK_WINE})
	set(wine_tests ${w}:zip)
	foreach(t cli_test alloc_fault_test)
		handix_check(${w}:${t} ${w} bash ${PROJECT_SOURCE_DIR}/tests/checks/suite.sh
			$<TARGET_FILE:${t}> "${fact_${w}_machine}" ${exe} ${tree}/handix_failing_alloc.exe
			${HANDIX_CHECK_WINE} "${skippable_${t}}")
		list(APPEND wine_tests ${w}:${t})
	endforeach()
	set_tests_properties(${wine_tests} PROPERTIES FIXTURES_REQUIRED "${w};${w}-wine"
		ENVIRONMENT "${wine_env}")
endforeach()
