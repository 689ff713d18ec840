# Registers the cross-built test programs with ctest; they run under Wine on the display in
# DISPLAY (the test script starts a virtual one when there is none).
find_program(WINE_PROGRAM wine REQUIRED)
set(wine_prefix ${CMAKE_BINARY_DIR}/wineprefix)
set(windows_bin_dir ${windows_build_dir}/bin)
set(screenshot_dir ${CMAKE_BINARY_DIR}/screenshots)
file(MAKE_DIRECTORY ${screenshot_dir})

function(to_wine_path unix_path out_var)
  string(REPLACE "/" "\\" windows_path "${unix_path}")
  set(${out_var} "Z:${windows_path}" PARENT_SCOPE)
endfunction()
to_wine_path(${screenshot_dir} screenshot_dir_wine)

set(wine_environment
  WINEPREFIX=${wine_prefix}
  WINEDEBUG=-all
  WINEDLLOVERRIDES=mscoree,mshtml=
  KORVEL_SCREENSHOTS=${screenshot_dir_wine})

add_test(NAME wine.prefix COMMAND ${CMAKE_SOURCE_DIR}/scripts/wine-prefix.sh ${wine_prefix})
set_tests_properties(wine.prefix PROPERTIES FIXTURES_SETUP wine_prefix RUN_SERIAL ON)

# A Wine test program on the bare X display.
function(add_wine_test name program)
  add_test(NAME ${name} COMMAND ${WINE_PROGRAM} ${windows_bin_dir}/${program} ${ARGN})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${wine_environment}"
    FIXTURES_REQUIRED wine_prefix RUN_SERIAL ON TIMEOUT 900)
endfunction()

# An end-to-end test program inside a virtual desktop that draws frames and captions.
function(add_desktop_test name program)
  add_test(NAME ${name}
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/run-in-desktop.sh ${windows_bin_dir}/${program} ${ARGN})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${wine_environment}"
    FIXTURES_REQUIRED wine_prefix RUN_SERIAL ON TIMEOUT 900)
endfunction()

include(${CMAKE_SOURCE_DIR}/tests/win/WineTestList.cmake)
include(${CMAKE_SOURCE_DIR}/tests/e2e/DesktopTestList.cmake)
