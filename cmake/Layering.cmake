# SPDX-License-Identifier: MIT
# The layering as a fact of the build. suite_include_root() gives a target an include root that
# holds its own folder and nothing else, so a target sees the project headers of the libraries it
# links and no others; suite_layer() does that for a layer and adds a build step that checks the
# layer's includes with CheckLayering.cmake. Included by the main build and by the fuzz build.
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

# Exposes `folder` (below the source root) to `target` and to whatever links it, under its own
# path: with folder "controls/button", the root holds controls/button/, a link to the sources, so
# includes read "controls/button/ctlAButton.h" wherever they stand.
function(suite_include_root target folder)
  string(REPLACE "/" "_" root_name "${folder}")
  set(root ${CMAKE_BINARY_DIR}/include-roots/${root_name})
  set(link ${root}/${folder})
  get_filename_component(link_parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  file(CREATE_LINK ${SUITE_SOURCE_ROOT}/${folder} ${link} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# Sets `out` to the command that checks the includes of `folder` below `root` with
# CheckLayering.cmake and writes `stamp` when they pass: project headers only from `folder` and the
# MAY_INCLUDE folders, and with ABOVE_PLATFORM no QtGui or QtWidgets header and none that opens files.
function(suite_layering_command out root folder stamp)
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
  set(${out} ${CMAKE_COMMAND} -DROOT=${root} -DFOLDER=${folder} "-DMAY_INCLUDE=${may_include}"
      "-DQT_FORBIDDEN=${qt_forbidden}" "-DFORBIDDEN=${forbidden}" -DSTAMP=${stamp}
      -P ${SUITE_SOURCE_ROOT}/cmake/CheckLayering.cmake PARENT_SCOPE)
endfunction()

# Makes `target` the layer of `folder`: gives it the folder's include root, and before `target` is
# built, the layering command above checks every file of `folder` and stops the build when one
# breaks the rules (arguments as for suite_layering_command).
function(suite_layer target folder)
  suite_include_root(${target} ${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${SUITE_SOURCE_ROOT}/${folder}/*.h ${SUITE_SOURCE_ROOT}/${folder}/*.cpp)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.layering)
  suite_layering_command(check ${SUITE_SOURCE_ROOT} ${folder} ${stamp} ${ARGN})
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${check}
    DEPENDS ${sources} ${SUITE_SOURCE_ROOT}/cmake/CheckLayering.cmake
    COMMENT "Checking the includes of ${folder}/" VERBATIM)
  add_custom_target(${target}_layering DEPENDS ${stamp})
  add_dependencies(${target} ${target}_layering)
endfunction()
