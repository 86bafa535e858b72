# The convex hull is checked against Qhull, which only the tests use.
find_library(QHULL_R_LIBRARY qhull_r REQUIRED)
target_link_libraries(${TEST_TARGET} PRIVATE ${QHULL_R_LIBRARY})
