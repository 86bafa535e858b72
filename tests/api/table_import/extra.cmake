# The flexible-duct creator asks the selector of the system tests' catalogue.
add_dependencies(${TEST_TARGET} system_test_install)
