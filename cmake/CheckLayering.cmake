# SPDX-License-Identifier: MIT
# Checks the includes of one layer's files, run as `cmake -P` by suite_layer() at build time:
#   ROOT         the source root
#   FOLDER       the layer's folder below ROOT
#   MAY_INCLUDE  the folders below ROOT whose headers the layer may include, "|"-separated
#   QT_FORBIDDEN header folders of Qt modules the layer may not use, "|"-separated (may be empty)
#   FORBIDDEN    further headers the layer may not include, "|"-separated (may be empty)
#   STAMP        the file written when every include is allowed
# A quoted include of a project header ("platform/...", "dictionary/...") must lie in one of the
# allowed folders; an angle-bracket include must not name a header of a forbidden Qt module.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" may_include "${MAY_INCLUDE}")
string(REPLACE "|" ";" qt_forbidden "${QT_FORBIDDEN}")
string(REPLACE "|" ";" forbidden "${FORBIDDEN}")
file(GLOB project_folders LIST_DIRECTORIES true RELATIVE "${ROOT}" "${ROOT}/*")
file(GLOB_RECURSE files "${ROOT}/${FOLDER}/*.h" "${ROOT}/${FOLDER}/*.cpp")

set(problems "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  file(RELATIVE_PATH shown "${ROOT}" "${file}")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"].*$" "\\1;\\2" parts "${line}")
    list(GET parts 0 bracket)
    list(GET parts 1 header)
    if(bracket STREQUAL "\"")
      string(REGEX MATCH "^[^/]+" first "${header}")
      if(NOT header MATCHES "/" OR NOT first IN_LIST project_folders)
        continue()  # beside the file itself, or not a project header
      endif()
      set(allowed FALSE)
      foreach(folder IN LISTS may_include)
        string(FIND "${header}" "${folder}/" at)
        if(at EQUAL 0)
          set(allowed TRUE)
        endif()
      endforeach()
      if(NOT allowed)
        string(APPEND problems "\n  ${shown}: includes \"${header}\" from a layer it may not use")
      endif()
    elseif(header IN_LIST forbidden)
      string(APPEND problems "\n  ${shown}: includes <${header}>, which only platform/ may use")
    else()
      foreach(dir IN LISTS qt_forbidden)
        get_filename_component(module "${dir}" NAME)
        if(header MATCHES "^${module}/" OR EXISTS "${dir}/${header}")
          string(APPEND problems "\n  ${shown}: includes <${header}>, a ${module} header")
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "${FOLDER} breaks the layering:${problems}")
endif()
file(WRITE "${STAMP}" "")
