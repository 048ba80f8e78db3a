# The layering check: suite_layer() adds to a layer's target a build step that checks the layer's
# includes with CheckLayering.cmake. Included by the main build and by the fuzz build.
get_filename_component(SUITE_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# The header folders of the Qt modules that only platform/ may use.
set(SUITE_QT_PLATFORM_ONLY "")
foreach(module Gui Widgets)
  get_target_property(dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
  list(FILTER dirs INCLUDE REGEX "/Qt${module}$")
  list(APPEND SUITE_QT_PLATFORM_ONLY ${dirs})
endforeach()

# The QtCore headers that open files; above platform/, files are opened through it.
set(SUITE_FILE_HEADERS QFile QFileDevice QFileInfo QDir QDirIterator QSaveFile QTemporaryFile QTemporaryDir)

# Makes the layering a fact of the build: before `target` is built, a step checks every file of
# `folder` and stops the build when one includes a project header outside the MAY_INCLUDE
# folders, or (with ABOVE_PLATFORM) a QtGui or QtWidgets header or one that opens files.
function(suite_layer target folder)
  cmake_parse_arguments(LAYER "ABOVE_PLATFORM" "" "MAY_INCLUDE" ${ARGN})
  set(qt_forbidden "")
  set(forbidden "")
  if(LAYER_ABOVE_PLATFORM)
    set(qt_forbidden ${SUITE_QT_PLATFORM_ONLY})
    set(forbidden ${SUITE_FILE_HEADERS})
  endif()
  string(REPLACE ";" "|" may_include "${folder};${LAYER_MAY_INCLUDE}")
  string(REPLACE ";" "|" qt_forbidden "${qt_forbidden}")
  string(REPLACE ";" "|" forbidden "${forbidden}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${SUITE_SOURCE_ROOT}/${folder}/*.h ${SUITE_SOURCE_ROOT}/${folder}/*.cpp)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.layering)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${SUITE_SOURCE_ROOT} -DFOLDER=${folder} "-DMAY_INCLUDE=${may_include}"
            "-DQT_FORBIDDEN=${qt_forbidden}" "-DFORBIDDEN=${forbidden}" -DSTAMP=${stamp} -P ${SUITE_SOURCE_ROOT}/cmake/CheckLayering.cmake
    DEPENDS ${sources} ${SUITE_SOURCE_ROOT}/cmake/CheckLayering.cmake
    COMMENT "Checking the includes of ${folder}/" VERBATIM)
  add_custom_target(${target}_layering DEPENDS ${stamp})
  add_dependencies(${target} ${target}_layering)
endfunction()
