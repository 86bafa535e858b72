# The country is read once per process: the flange tests run their per-country checks
# in child processes through the settings tests' helpers.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/settings/SettingsTestSupport.cpp)
