# The test application module that cadhost loads in place of the HVAC module: it
# registers a custom entity class and a command that makes one. The test program
# compiles the class too, to file it in-process.
file(GLOB MARKER_SOURCES CONFIGURE_DEPENDS ${dir}/marker/*.cc)
add_library(cadhost_test_marker SHARED ${MARKER_SOURCES})
target_link_libraries(cadhost_test_marker PRIVATE platform::arx platform::acge)
aerodux_warnings(cadhost_test_marker)
add_dependencies(${TEST_TARGET} cadhost_test_marker)
target_sources(${TEST_TARGET} PRIVATE ${dir}/marker/TestMarker.cc)
target_include_directories(${TEST_TARGET} PRIVATE ${dir}/marker)
target_compile_definitions(${TEST_TARGET} PRIVATE AERODUX_VERSION="${PROJECT_VERSION}")
