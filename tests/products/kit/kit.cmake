# The product test kit: its suite and its cadhost step. A family's extra.cmake includes
# this file and adds its own rows file of this folder.
target_sources(${TEST_TARGET} PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/products/kit/ProductKit.cc
  ${CMAKE_CURRENT_SOURCE_DIR}/products/kit/KitCadhost.cc)

# The every-mode body table builds each row's body in four modes at seven resolutions, the
# longest run of the suite: the program's own test leaves it out, and it runs apart in
# KIT_BODY_SHARDS shards (a family may set more before it includes this file), started
# first so that ctest spreads them over the cores alongside the rest.
if(NOT DEFINED KIT_BODY_SHARDS)
  set(KIT_BODY_SHARDS 1)
endif()
aerodux_test_shards(${TEST_TARGET} body_modes "*/ProductKit.EveryModeBuildsAClosedOutwardBodyAtEveryResolution/*"
                    ${KIT_BODY_SHARDS})
unset(KIT_BODY_SHARDS)
