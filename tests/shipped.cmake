# The suites that start the program, built by the dev preset, run against
# this build's program: the binary that is installed and packaged.
set(HANDIX_SUITE_DIR "${PROJECT_SOURCE_DIR}/build/dev/tests" CACHE PATH
	"Where the dev preset built the test suites")
set(env
	"HANDIX_PROGRAM=$<TARGET_FILE:handix>"
	"HANDIX_FAILING_ALLOC=$<TARGET_FILE:handix_failing_alloc>")
foreach(t cli_test alloc_fault_test limits_test)
	add_test(NAME shipped.${t} COMMAND ${HANDIX_SUITE_DIR}/${t})
	set_tests_properties(shipped.${t} PROPERTIES ENVIRONMENT "${env}")
endforeach()
