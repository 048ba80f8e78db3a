# SPDX-License-Identifier: MIT
# Install-time part of the suite's installation (see CMakeLists.txt beside this file): runs with
# CMAKE_INSTALL_PREFIX set to the prefix of this installation.
set(prefix "${CMAKE_INSTALL_PREFIX}")
set(suite "${prefix}/${SUITE_INSTALL_DIR}")
set(stage "$ENV{DESTDIR}")

# Commands: relative links, so that the programs still find their own folder through them.
set(bin "${stage}${prefix}/${SUITE_BIN_DIR}")
file(MAKE_DIRECTORY "${bin}")
file(RELATIVE_PATH target "${prefix}/${SUITE_BIN_DIR}" "${suite}")
foreach(pair tavrel:Tavrel oskent:Oskent)
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 command)
  list(GET pair 1 program)
  file(REMOVE "${bin}/${command}")
  file(CREATE_LINK "${target}/${program}" "${bin}/${command}" SYMBOLIC)
  message(STATUS "Installing: ${bin}/${command} -> ${target}/${program}")
endforeach()

# A path as a string value of a menu entry (backslashes, line breaks and tabs escaped), and as its
# Exec argument: quoted, with backslash, quote, backquote and dollar escaped inside the quotes,
# then as a string value, and "%" doubled.
function(desktop_string path out)
  string(REPLACE "\\" "\\\\" escaped "${path}")
  string(REPLACE "\n" "\\n" escaped "${escaped}")
  string(REPLACE "\r" "\\r" escaped "${escaped}")
  string(REPLACE "\t" "\\t" escaped "${escaped}")
  set(${out} "${escaped}" PARENT_SCOPE)
endfunction()
function(desktop_exec_argument path out)
  string(REPLACE "\\" "\\\\" escaped "${path}")
  foreach(special "\"" "`" "$")
    string(REPLACE "${special}" "\\${special}" escaped "${escaped}")
  endforeach()
  desktop_string("\"${escaped}\"" escaped)
  string(REPLACE "%" "%%" escaped "${escaped}")
  set(${out} "${escaped}" PARENT_SCOPE)
endfunction()

# One menu entry a program, each starting the installed command. The launcher's entry is the one
# its menu component installs for a user (same name, so a user's copy takes its place instead of
# adding a second); the dictionary's comes from its template.
set(applications "${stage}${prefix}/${SUITE_APPLICATIONS_DIR}")
file(MAKE_DIRECTORY "${applications}")
foreach(entry launcher:oskent:${SUITE_LAUNCHER_ENTRY} dictionary:tavrel:${SUITE_DICTIONARY_ENTRY})
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 command)
  list(GET entry 2 template)
  desktop_string("${prefix}/${SUITE_BIN_DIR}/${command}" tryExec)
  desktop_exec_argument("${prefix}/${SUITE_BIN_DIR}/${command}" exec)
  file(READ "${template}" text)
  # TryExec lines replaced whole, the command of each Exec line (the entry's and its actions')
  # replaced and its arguments kept, by regular expression: backslashes in the new text are
  # doubled for it.
  string(REPLACE "\\" "\\\\" tryExec "TryExec=${tryExec}")
  string(REPLACE "\\" "\\\\" exec "Exec=${exec}")
  string(REGEX REPLACE "(^|\n)TryExec=[^\n]*" "\\1${tryExec}" text "${text}")
  string(REGEX REPLACE "(^|\n)Exec=[^ \n]*" "\\1${exec}" text "${text}")
  set(file "${applications}/tavrel-suite-${name}.desktop")
  file(WRITE "${file}" "${text}")
  message(STATUS "Installing: ${file}")
endforeach()
