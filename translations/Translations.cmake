# SPDX-License-Identifier: GPL-3.0-or-later
# The Qt Linguist catalogues, compiled by lrelease into build/translations/
# (beside the program, where it looks first when run from the build) and
# installed where the installed program looks: ../share/memdeck/translations
# from its own folder. scripts/update-translations brings them up to date.
find_program(MEMDECK_LRELEASE lrelease HINTS /usr/lib/qt6/bin NO_DEFAULT_PATH)
find_program(MEMDECK_LRELEASE lrelease REQUIRED)

file(GLOB memdeck_ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/memdeck_*.ts)
set(memdeck_qm_files)
foreach(ts ${memdeck_ts_files})
  get_filename_component(name ${ts} NAME_WE)
  set(qm ${CMAKE_BINARY_DIR}/translations/${name}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/translations
    COMMAND ${MEMDECK_LRELEASE} -silent -removeidentical ${ts} -qm ${qm}
    DEPENDS ${ts} VERBATIM)
  list(APPEND memdeck_qm_files ${qm})
endforeach()
add_custom_target(memdeck_translations DEPENDS ${memdeck_qm_files})
add_dependencies(memdeck memdeck_translations)
set(MEMDECK_TRANSLATIONS_DIR ${CMAKE_BINARY_DIR}/translations)
include(GNUInstallDirs)
install(FILES ${memdeck_qm_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/memdeck/translations)
