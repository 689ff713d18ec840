# Registers win_<area>.exe for every folder of tests/win.
file(GLOB wine_test_areas LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/win/*)
foreach(area_dir ${wine_test_areas})
  file(GLOB area_sources ${area_dir}/*.cpp)
  if(IS_DIRECTORY ${area_dir} AND area_sources)
    get_filename_component(area ${area_dir} NAME)
    add_wine_test(win.${area} win_${area}.exe)
  endif()
endforeach()
