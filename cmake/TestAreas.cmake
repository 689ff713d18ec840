# The one list of the Windows half's test programs: every folder tests/<tree>/<area> that holds
# sources is the program <tree>_<area>.exe. The cross build makes the programs from it and the
# native build registers them with ctest from it. The end-to-end harness is a library, not an area.
function(korvel_test_areas tree out_var)
  file(GLOB folders LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${tree}/*)
  set(areas)
  foreach(folder ${folders})
    get_filename_component(area ${folder} NAME)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(IS_DIRECTORY ${folder} AND sources AND NOT area STREQUAL "harness")
      list(APPEND areas ${area})
    endif()
  endforeach()
  set(${out_var} ${areas} PARENT_SCOPE)
endfunction()
