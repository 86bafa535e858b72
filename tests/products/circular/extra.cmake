# The product test kit: its suite and the circular family's rows.
set(KIT_BODY_SHARDS 2)
include(${CMAKE_CURRENT_SOURCE_DIR}/products/kit/kit.cmake)
target_sources(${TEST_TARGET} PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/products/kit/CircularKitRows.cc
  ${CMAKE_CURRENT_SOURCE_DIR}/products/kit/FlexibleKitRows.cc)
