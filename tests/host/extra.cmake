# The probe module that the load-time tests hand to cadhost in place of the HVAC module:
# the module's own code with a probe entry point in place of the module's. The module's
# objects go in through an archive, so the linker leaves out the module's entry point,
# which the probe's replaces.
add_library(host_test_module_code STATIC $<TARGET_OBJECTS:aerodux_objects>)
target_link_libraries(host_test_module_code PUBLIC $<TARGET_PROPERTY:aerodux_objects,INTERFACE_LINK_LIBRARIES>)
add_library(host_test_load_probe SHARED ${dir}/probe/LoadTimeProbe.cc
            ${PROJECT_SOURCE_DIR}/src/util/MvLoadedModule.shared.cpp)
target_include_directories(host_test_load_probe PRIVATE
                           $<TARGET_PROPERTY:aerodux_objects,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(host_test_load_probe PRIVATE host_test_module_code)
aerodux_unloadable(host_test_load_probe)
aerodux_warnings(host_test_load_probe)
add_dependencies(${TEST_TARGET} host_test_load_probe)

# The test duct class is compiled into the test program and into the test modules that
# cadhost loads in the tests: one that knows the class and one that does not. Both
# forward the host's messages to the product module they link to.
set(PRODUCT_MODULE_SOURCES ${dir}/productmodule/TestProductModule.cc ${dir}/productmodule/TestDuct.cc)
foreach(variant cadhost_test_products cadhost_test_products_bare)
  add_library(${variant} SHARED ${PRODUCT_MODULE_SOURCES})
  target_include_directories(${variant} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${variant} PRIVATE MvAcAeroduxEnabler ${CMAKE_DL_LIBS})
  aerodux_warnings(${variant})
  add_dependencies(${TEST_TARGET} ${variant})
endforeach()
target_compile_definitions(cadhost_test_products_bare PRIVATE TEST_MODULE_WITHOUT_TEST_DUCT)
target_sources(${TEST_TARGET} PRIVATE ${dir}/productmodule/TestDuct.cc)
target_include_directories(${TEST_TARGET} PRIVATE ${dir})
