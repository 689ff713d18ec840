# System libraries whose DLL is loaded at the first call into it instead of when the program
# starts: a second start hands over and ends before it needs any of them, and each one loaded
# at start costs Wine milliseconds. korvel_delay_loaded(<name>) is an interface target to link
# instead of <name>.
function(korvel_delay_loaded name)
  add_library(korvel_delay_loaded_${name} INTERFACE)
  if(MSVC)
    target_link_libraries(korvel_delay_loaded_${name} INTERFACE ${name} delayimp)
    target_link_options(korvel_delay_loaded_${name} INTERFACE /DELAYLOAD:${name}.dll)
    return()
  endif()
  # MinGW's linker knows no /DELAYLOAD: a delay import library made by dlltool from the names
  # that the usual import library exports does the same, with MinGW's own __delayLoadHelper2.
  find_library(${name}_import_library NAMES lib${name}.a REQUIRED)
  set(folder ${CMAKE_BINARY_DIR}/delay-loaded)
  set(library ${folder}/lib${name}-delay-loaded.a)
  if(${name}_import_library IS_NEWER_THAN ${library})
    file(MAKE_DIRECTORY ${folder})
    execute_process(COMMAND ${CMAKE_NM} --defined-only ${${name}_import_library}
                    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "I __imp_[A-Za-z0-9_@?$]+" imports "${symbols}")
    list(TRANSFORM imports REPLACE "^I __imp_" "")
    list(REMOVE_DUPLICATES imports)
    list(JOIN imports "\n" exports)
    file(WRITE ${folder}/${name}.def "LIBRARY ${name}.dll\nEXPORTS\n${exports}\n")
    execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def ${folder}/${name}.def --dllname ${name}.dll
                            --output-delaylib ${library} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  target_link_libraries(korvel_delay_loaded_${name} INTERFACE ${library})
endfunction()
