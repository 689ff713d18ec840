# What the test programs of both builds share: GoogleTest, built from Debian's sources, and the
# helpers in tests/support.
set(GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources (Debian's googletest package)")
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${GOOGLETEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL)

add_library(korvel_test_support INTERFACE)
target_include_directories(korvel_test_support INTERFACE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(korvel_test_support INTERFACE gtest)
