# The product test kit: its suite and the flat-oval family's rows.
set(KIT_BODY_SHARDS 16)
include(${CMAKE_CURRENT_SOURCE_DIR}/products/kit/kit.cmake)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/products/kit/FlatOvalKitRows.cc)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/products/kit/FlatOvalTeeKitRows.cc)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/products/kit/FlatOvalSaddleKitRows.cc)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/products/kit/FlatOvalCrossKitRows.cc)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/products/kit/FlatOvalReducerKitRows.cc)
