# The test duct class is compiled into the test program and into the test modules that
# cadhost loads in the tests: one that knows the class and one that does not. Both
# forward the host's messages to the product module they link to.
set(PRODUCT_MODULE_SOURCES ${dir}/productmodule/TestProductModule.cc ${dir}/productmodule/TestDuct.cc)
foreach(variant cadhost_test_products cadhost_test_products_bare)
  add_library(${variant} SHARED ${PRODUCT_MODULE_SOURCES})
  target_link_libraries(${variant} PRIVATE MvAcAeroduxEnabler ${CMAKE_DL_LIBS})
  aerodux_warnings(${variant})
  add_dependencies(${TEST_TARGET} ${variant})
endforeach()
target_compile_definitions(cadhost_test_products_bare PRIVATE TEST_MODULE_WITHOUT_TEST_DUCT)
target_sources(${TEST_TARGET} PRIVATE ${dir}/productmodule/TestDuct.cc)
target_include_directories(${TEST_TARGET} PRIVATE ${dir})
