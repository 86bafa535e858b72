# The product test kit: its suite and the circular family's rows.
file(GLOB KIT_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/products/kit/*.cc)
target_sources(${TEST_TARGET} PRIVATE ${KIT_SOURCES})
