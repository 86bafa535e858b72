# The settings tests' helpers (child processes for the country, read once per process).
target_sources(${TEST_TARGET} PRIVATE ${dir}/../SettingsTestSupport.cpp)
