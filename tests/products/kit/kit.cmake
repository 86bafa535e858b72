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
set(KIT_BODY_TABLE "*/ProductKit.EveryModeBuildsAClosedOutwardBodyAtEveryResolution/*")
set_tests_properties(${TEST_TARGET} PROPERTIES ENVIRONMENT "GTEST_FILTER=-${KIT_BODY_TABLE}")
math(EXPR last_shard "${KIT_BODY_SHARDS} - 1")
foreach(shard RANGE ${last_shard})
  set(shard_test ${TEST_TARGET}_body_modes_${shard})
  add_test(NAME ${shard_test} COMMAND ${TEST_TARGET} --gtest_filter=${KIT_BODY_TABLE})
  set_tests_properties(${shard_test} PROPERTIES COST 1000
    ENVIRONMENT "GTEST_TOTAL_SHARDS=${KIT_BODY_SHARDS};GTEST_SHARD_INDEX=${shard}")
endforeach()
unset(KIT_BODY_SHARDS)
