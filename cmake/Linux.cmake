# The native build: the portable half's unit tests, and (by default) the Windows half cross-built
# with mingw-w64 and its tests run under Wine, all registered with one ctest.
enable_testing()
add_subdirectory(tests/unit)
add_test(NAME structure.folder_graph COMMAND ${CMAKE_SOURCE_DIR}/scripts/folder-graph.sh)

option(KORVEL_WINDOWS_BUILD "Cross-build the Windows half and run its tests under Wine" ON)
if(KORVEL_WINDOWS_BUILD)
  include(ExternalProject)
  set(windows_build_dir ${CMAKE_BINARY_DIR}/windows)
  ExternalProject_Add(korvel_windows
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${windows_build_dir}
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
               -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
               -DGOOGLETEST_SOURCE_DIR=${GOOGLETEST_SOURCE_DIR}
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${windows_build_dir}/bin/Korvel.exe
    STEP_TARGETS configure
    BUILD_ALWAYS ON
    USES_TERMINAL_BUILD ON)
  add_subdirectory(tests/bell)
  include(cmake/WineTests.cmake)
  include(cmake/Packages.cmake)
endif()

# After the Windows tests, whose programs it reads: every case is named from its description.
get_property(windows_test_programs GLOBAL PROPERTY windows_test_programs)
add_test(NAME test.names
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-test-names.sh ${CMAKE_CTEST_COMMAND} ${windows_test_programs}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
if(KORVEL_WINDOWS_BUILD)
  set_tests_properties(test.names PROPERTIES ENVIRONMENT "${wine_environment}" FIXTURES_REQUIRED wine_prefix)
endif()
