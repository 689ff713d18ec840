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
  KORVEL_SCREENSHOTS=${screenshot_dir_wine}
  KORVEL_BELL_COUNTER=$<TARGET_FILE:bell_counter>)

add_test(NAME wine.prefix COMMAND ${CMAKE_SOURCE_DIR}/scripts/wine-prefix.sh ${wine_prefix})
set_tests_properties(wine.prefix PROPERTIES FIXTURES_SETUP wine_prefix RUN_SERIAL ON)

# Registers every program of tests/<tree> as <tree>.<area>, run by the given runner.
function(add_windows_tests tree runner)
  korvel_test_areas(${tree} areas)
  foreach(area ${areas})
    set(program ${windows_bin_dir}/${tree}_${area}.exe)
    add_test(NAME ${tree}.${area} COMMAND ${runner} ${program})
    set_tests_properties(${tree}.${area} PROPERTIES ENVIRONMENT "${wine_environment}"
      FIXTURES_REQUIRED wine_prefix RUN_SERIAL ON TIMEOUT 900)
    set_property(GLOBAL APPEND PROPERTY windows_test_programs ${program})
  endforeach()
endfunction()

# The Wine tests on the bare X display.
add_windows_tests(win ${WINE_PROGRAM})
# The end-to-end tests inside a virtual desktop that draws frames and captions.
add_windows_tests(e2e ${CMAKE_SOURCE_DIR}/scripts/run-in-desktop.sh)

# Runs an area's program once more on another screen, as <tree>.<area>.<variant>: a desktop of
# another size and, when a DPI follows, in a prefix of its own set to that DPI (a prefix holds one
# DPI for every program in it). The program finds both in KORVEL_DESKTOP_SIZE and KORVEL_DPI.
function(add_windows_test_variant tree area variant desktop_size)
  set(environment ${wine_environment} KORVEL_DESKTOP_SIZE=${desktop_size})
  set(fixture wine_prefix)
  if(ARGC GREATER 4)
    set(dpi ${ARGV4})
    set(fixture wine_prefix_${dpi}dpi)
    set(variant_prefix ${wine_prefix}-${dpi}dpi)
    list(FILTER environment EXCLUDE REGEX "^WINEPREFIX=")
    list(APPEND environment WINEPREFIX=${variant_prefix} KORVEL_DPI=${dpi})
    if(NOT TEST wine.prefix.${dpi}dpi)
      add_test(NAME wine.prefix.${dpi}dpi COMMAND ${CMAKE_SOURCE_DIR}/scripts/wine-prefix.sh ${variant_prefix} ${dpi})
      set_tests_properties(wine.prefix.${dpi}dpi PROPERTIES FIXTURES_SETUP ${fixture} RUN_SERIAL ON)
    endif()
  endif()
  set(name ${tree}.${area}.${variant})
  # As add_windows_tests runs each tree: the Wine tests on the bare display.
  set(runner ${CMAKE_SOURCE_DIR}/scripts/run-in-desktop.sh)
  if(tree STREQUAL "win")
    set(runner ${WINE_PROGRAM})
  endif()
  add_test(NAME ${name} COMMAND ${runner} ${windows_bin_dir}/${tree}_${area}.exe)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" FIXTURES_REQUIRED ${fixture}
    RUN_SERIAL ON TIMEOUT 900)
endfunction()

# Korvel's windows on a small screen and on a large one at 144 DPI, besides the usual one.
add_windows_test_variant(e2e screens 800x600 800x600)
add_windows_test_variant(e2e screens 1280x1024_144dpi 1280x1024 144)
# The view's texts measured at 144 DPI as well.
add_windows_test_variant(win viewtexts 144dpi 1280x1024 144)

# The benchmarks are there for the figures they print, which take a while: scripts/bench.sh runs
# them, scripts/test.sh leaves them out.
set_tests_properties(win.benchmarks e2e.benchmarks PROPERTIES LABELS bench)
