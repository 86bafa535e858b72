# A stand-in report viewer that writes down the arguments it was started with, so the
# tests can see what the module hands to the real viewer. Its source ends in .cc so that
# it stays out of the test programs.
add_executable(report_viewer_probe ${CMAKE_CURRENT_LIST_DIR}/ReportViewerProbe.cc)
aerodux_warnings(report_viewer_probe)
add_dependencies(${TEST_TARGET} report_viewer_probe)
