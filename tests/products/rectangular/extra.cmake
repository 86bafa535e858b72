# The product test kit: its suite and the rectangular family's rows.
include(${CMAKE_CURRENT_SOURCE_DIR}/products/kit/kit.cmake)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/products/kit/RectangularKitRows.cc)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/products/kit/RectangularBranchKitRows.cc)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/products/kit/RectangularFittingKitRows.cc)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/products/kit/RectangularWallKitRows.cc)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/products/kit/RectangularInLineKitRows.cc)
