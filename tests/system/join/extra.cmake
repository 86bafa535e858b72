# The joining tests use what tests/system/edit/extra.cmake makes: the test installation
# (tests/system/install, with the test catalogue) and the system probe module.
add_dependencies(${TEST_TARGET} system_test_install cadhost_system_probe)
