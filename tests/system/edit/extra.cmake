# What the system tests hand to cadhost and read themselves:
#
# The system probe, the test module whose commands call the joining, editing and checking
# of product systems on the drawing: it links the HVAC module and forwards the host's
# messages to it.
add_library(cadhost_system_probe SHARED ${PROJECT_SOURCE_DIR}/tests/system/probe/SystemProbeModule.cc)
target_include_directories(cadhost_system_probe PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(cadhost_system_probe PRIVATE MvAcAeroduxEnabler ${CMAKE_DL_LIBS})
aerodux_warnings(cadhost_system_probe)
add_dependencies(${TEST_TARGET} cadhost_system_probe)

# The test installation <build>/tests/system/install: the sample installation with the
# test catalogue (tests/system/data/catalogue.json, written by tools/catalogue) as the
# Swedish products.qpd and the test pipe series as Db/PipeSeries.xml. Made again when the
# sample's sources, the test data or the programs that write the sample change.
set(SYSTEM_TEST_DATA ${PROJECT_SOURCE_DIR}/tests/system/data)
set(SYSTEM_TEST_INSTALL ${CMAKE_BINARY_DIR}/tests/system/install)
file(GLOB_RECURSE SAMPLE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
add_custom_command(OUTPUT ${SYSTEM_TEST_INSTALL}/Db/SE/products.qpd ${SYSTEM_TEST_INSTALL}/Db/PipeSeries.xml
  COMMAND ${CMAKE_COMMAND} -E remove_directory ${SYSTEM_TEST_INSTALL}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${AERODUX_DATA_DIR} ${SYSTEM_TEST_INSTALL}
  COMMAND catalogue qpd ${SYSTEM_TEST_DATA}/catalogue.json ${SYSTEM_TEST_INSTALL}/Db/SE/products.qpd
  COMMAND ${CMAKE_COMMAND} -E copy ${SYSTEM_TEST_DATA}/PipeSeries.xml ${SYSTEM_TEST_INSTALL}/Db/PipeSeries.xml
  DEPENDS ${SAMPLE_SOURCES} ${SYSTEM_TEST_DATA}/catalogue.json ${SYSTEM_TEST_DATA}/PipeSeries.xml
          catalogue sampledrawing cadhost MvAcAeroduxEnabler sample_data
  COMMENT "Writing the system test installation tests/system/install")
add_custom_target(system_test_install DEPENDS ${SYSTEM_TEST_INSTALL}/Db/SE/products.qpd)
add_dependencies(${TEST_TARGET} system_test_install)
