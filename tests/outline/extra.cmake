# The probe module that the preview tests hand to cadhost: it links the HVAC module,
# forwards the host's messages to it and adds commands that show the preview's state.
add_library(cadhost_preview_probe SHARED ${dir}/previewmodule/PreviewProbeModule.cc)
target_include_directories(cadhost_preview_probe PRIVATE ${dir} ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(cadhost_preview_probe PRIVATE MvAcAeroduxEnabler ${CMAKE_DL_LIBS})
aerodux_warnings(cadhost_preview_probe)
add_dependencies(${TEST_TARGET} cadhost_preview_probe)
