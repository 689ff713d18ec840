# The release in build/dist, made from the cross-built Korvel.exe with the project's one version
# number: the setup (NSIS) and the portable zip (the program and the guide with its pictures).
# Part of every build, so that the tests find them; scripts/package.sh builds them alone.
find_program(MAKENSIS_PROGRAM makensis REQUIRED)
set(dist_dir ${CMAKE_BINARY_DIR}/dist)
set(korvel_exe ${windows_build_dir}/bin/Korvel.exe)
set(korvel_icon ${CMAKE_SOURCE_DIR}/res/icons/Korvel.ico)
set(installer_script ${CMAKE_SOURCE_DIR}/packaging/Korvel.nsi)
set(korvel_setup ${dist_dir}/Korvel-${PROJECT_VERSION}-setup.exe)
set(korvel_portable_zip ${dist_dir}/Korvel-${PROJECT_VERSION}-portable.zip)

add_custom_command(OUTPUT ${korvel_setup}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${dist_dir}
  COMMAND ${MAKENSIS_PROGRAM} -V2 -DVERSION=${PROJECT_VERSION} -DEXE=${korvel_exe} -DICON=${korvel_icon}
          -DOUTFILE=${korvel_setup} ${installer_script}
  DEPENDS korvel_windows ${korvel_exe} ${korvel_icon} ${installer_script}
  COMMENT "Making ${korvel_setup}"
  VERBATIM)

# The zip's files as they lie in it: at its root, the guide's pictures in docs/ beside it.
file(GLOB guide_pictures CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/*.png)
set(portable_folder ${dist_dir}/portable)
add_custom_command(OUTPUT ${korvel_portable_zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${portable_folder} ${korvel_portable_zip}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${portable_folder}/docs
  COMMAND ${CMAKE_COMMAND} -E copy ${korvel_exe} ${CMAKE_SOURCE_DIR}/README.md ${portable_folder}
  COMMAND ${CMAKE_COMMAND} -E copy ${guide_pictures} ${portable_folder}/docs
  COMMAND ${CMAKE_COMMAND} -E chdir ${portable_folder}
          ${CMAKE_COMMAND} -E tar cf ${korvel_portable_zip} --format=zip Korvel.exe README.md docs
  DEPENDS korvel_windows ${korvel_exe} ${CMAKE_SOURCE_DIR}/README.md ${guide_pictures}
  COMMENT "Making ${korvel_portable_zip}"
  VERBATIM)

add_custom_target(korvel_packages ALL DEPENDS ${korvel_setup} ${korvel_portable_zip})

# The setup, run in a prefix made afresh for each run: it must find nothing of an earlier install.
set(installer_prefix ${wine_prefix}-installer)
add_test(NAME wine.prefix.installer COMMAND ${CMAKE_SOURCE_DIR}/scripts/fresh-wine-prefix.sh ${installer_prefix})
set_tests_properties(wine.prefix.installer PROPERTIES FIXTURES_SETUP wine_prefix_installer RUN_SERIAL ON)
to_wine_path(${korvel_setup} korvel_setup_wine)
set(installer_environment ${wine_environment})
list(FILTER installer_environment EXCLUDE REGEX "^WINEPREFIX=")
list(APPEND installer_environment WINEPREFIX=${installer_prefix} KORVEL_SETUP=${korvel_setup_wine}
     KORVEL_VERSION=${PROJECT_VERSION})
set_tests_properties(e2e.installer PROPERTIES ENVIRONMENT "${installer_environment}"
  FIXTURES_REQUIRED wine_prefix_installer)

add_test(NAME package.portable_zip
  COMMAND ${CMAKE_SOURCE_DIR}/tests/package/check-portable-zip.sh ${korvel_portable_zip} ${korvel_exe}
          ${CMAKE_SOURCE_DIR}/README.md)
