# SPDX-License-Identifier: MIT
# suite_program(name WINDOW_LIBRARY library FORM_PREFIX prefix): one of the suite's two programs,
# built from the calling folder. The window library gets the main window's stored form
# (frmMain.json, under FORM_PREFIX) and the program's icon (<name>.png, the program's own
# resource 1 of type PNG, read by the image kit); the program is main.cpp on that library, built
# into the runtime folder, with its title and the suite's version (the project's) as build settings.
function(suite_program name)
  cmake_parse_arguments(PROGRAM "" "WINDOW_LIBRARY;FORM_PREFIX" "" ${ARGN})
  qt_add_resources(${PROGRAM_WINDOW_LIBRARY} ${name}_form PREFIX ${PROGRAM_FORM_PREFIX} FILES frmMain.json
    # Stored uncompressed: a few kilobytes are not worth loading a decompressor at start-up.
    OPTIONS --no-compress)
  set_source_files_properties(${name}.png PROPERTIES QT_RESOURCE_ALIAS 1)
  qt_add_resources(${PROGRAM_WINDOW_LIBRARY} ${name}_icon PREFIX /resources/PNG FILES ${name}.png)

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${PROGRAM_WINDOW_LIBRARY})
  target_compile_definitions(${name} PRIVATE SUITE_APP_TITLE="${name}" SUITE_COMPANY="Tavrel Suite"
    SUITE_VERSION="${PROJECT_VERSION}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_RUNTIME_DIR})
endfunction()
