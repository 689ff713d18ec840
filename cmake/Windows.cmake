# The Windows half: Korvel.exe, the Wine tests, the end-to-end tests and the stand-in programs.
target_compile_definitions(korvel_headers INTERFACE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
                           _WIN32_WINNT=0x0601)
if(MINGW)
  # One self-contained exe: no libstdc++/libgcc/winpthread DLLs beside it.
  add_link_options(-static -static-libgcc -static-libstdc++)
  # Optimised for size, each function and datum in a section of its own so that the linker can
  # leave out what nothing uses: the static C++ runtime makes the exe large, and the time goes into
  # system calls rather than our loops (the benchmarks show no loss against -O3).
  target_compile_options(korvel_headers INTERFACE $<$<CONFIG:Release,MinSizeRel>:-Os -ffunction-sections
                         -fdata-sections>)
endif()
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

include(cmake/DelayLoadedLibraries.cmake)
foreach(library ole32 shell32 shlwapi comctl32 comdlg32 uxtheme)
  korvel_delay_loaded(${library})
endforeach()

# The platform services, one library each, so that each can be tested on its own.
function(add_win32_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC korvel_headers ${ARGN})
endfunction()
add_win32_library(korvel_win32_base src/platform/win32/base user32 kernel32)
add_win32_library(korvel_process_win32 src/process/win32 korvel_win32_base korvel_core
                  korvel_delay_loaded_shell32 korvel_delay_loaded_shlwapi)
add_win32_library(korvel_settings_win32 src/settings/win32 korvel_win32_base advapi32)
add_win32_library(korvel_artwork src/platform/win32/artwork korvel_win32_base user32)
# The icons it loads come with it: every program that links it carries them in its resources,
# compiled once and again when a rendered icon changes.
add_library(korvel_icons OBJECT res/Artwork.rc)
file(GLOB icons CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/icons/*.ico)
set_source_files_properties(res/Artwork.rc PROPERTIES OBJECT_DEPENDS "${icons}")
target_link_libraries(korvel_artwork INTERFACE $<TARGET_OBJECTS:korvel_icons>)
add_dependencies(korvel_artwork korvel_icons)

file(GLOB view_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/win32/view/*.cpp
     ${CMAKE_SOURCE_DIR}/src/platform/win32/textview/*.cpp ${CMAKE_SOURCE_DIR}/src/platform/win32/screen/*.cpp
     ${CMAKE_SOURCE_DIR}/src/platform/win32/services/*.cpp ${CMAKE_SOURCE_DIR}/src/app/win32/*.cpp)
list(FILTER view_sources EXCLUDE REGEX "/WinMain.cpp$")
add_library(korvel_win32 STATIC ${view_sources})
target_link_libraries(korvel_win32 PUBLIC korvel_core korvel_win32_base korvel_process_win32
                      korvel_settings_win32 korvel_artwork korvel_delay_loaded_comdlg32 korvel_delay_loaded_comctl32
                      korvel_delay_loaded_uxtheme korvel_delay_loaded_ole32 uuid korvel_delay_loaded_shell32 gdi32 user32)

# The version resource and the manifest carry the one version number of project().
set(generated_resources ${CMAKE_BINARY_DIR}/generated)
configure_file(res/Version.h.in ${generated_resources}/KorvelVersion.h @ONLY)
configure_file(res/Korvel.manifest.in ${generated_resources}/Korvel.manifest @ONLY)
add_executable(Korvel WIN32 src/app/win32/WinMain.cpp res/Korvel.rc)
target_include_directories(Korvel PRIVATE ${generated_resources})
set_source_files_properties(res/Korvel.rc PROPERTIES OBJECT_DEPENDS
                            "${generated_resources}/KorvelVersion.h;${generated_resources}/Korvel.manifest")
target_link_libraries(Korvel PRIVATE korvel_win32)
if(MINGW)
  # Release builds carry no symbols: they are most of the file and nobody debugs a release.
  target_link_options(Korvel PRIVATE -municode $<$<CONFIG:Release,MinSizeRel>:-s -Wl,--gc-sections>)
endif()

add_subdirectory(tests/standins)
add_subdirectory(tests/win)
add_subdirectory(tests/e2e)
