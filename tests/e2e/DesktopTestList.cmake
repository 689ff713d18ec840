# Registers e2e_<area>.exe for every folder of tests/e2e but the harness.
file(GLOB desktop_test_areas LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/e2e/*)
foreach(area_dir ${desktop_test_areas})
  get_filename_component(area ${area_dir} NAME)
  file(GLOB area_sources CONFIGURE_DEPENDS ${area_dir}/*.cpp)
  if(IS_DIRECTORY ${area_dir} AND area_sources AND NOT area STREQUAL "harness")
    add_desktop_test(e2e.${area} e2e_${area}.exe)
  endif()
endforeach()
