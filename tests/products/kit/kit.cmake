# The product test kit: its suite and its cadhost step. A family's extra.cmake includes
# this file and adds its own rows file of this folder.
target_sources(${TEST_TARGET} PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/products/kit/ProductKit.cc
  ${CMAKE_CURRENT_SOURCE_DIR}/products/kit/KitCadhost.cc)
