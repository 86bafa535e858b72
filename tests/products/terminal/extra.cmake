# The product test kit: its suite and the air terminals' rows.
include(${CMAKE_CURRENT_SOURCE_DIR}/products/kit/kit.cmake)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/products/kit/TerminalKitRows.cc)
