# Qhull's Delaunay triangulation is the reference the tests compare against; the product
# never links it.
find_library(QHULL_R qhull_r REQUIRED)
target_link_libraries(${TEST_TARGET} PRIVATE ${QHULL_R})
