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
target_compile_options(host_test_load_probe PRIVATE -fno-gnu-unique)
aerodux_warnings(host_test_load_probe)
add_dependencies(${TEST_TARGET} host_test_load_probe)
