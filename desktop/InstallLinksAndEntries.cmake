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

# Menu entries naming the installed programs. Exec takes the path quoted, with the desktop
# entry's escapes for backslash, quote, backquote and dollar, and "%" doubled.
function(desktop_exec_argument path out)
  string(REPLACE "\\" "\\\\\\\\" escaped "${path}")
  foreach(special "\"" "`" "$")
    string(REPLACE "${special}" "\\\\${special}" escaped "${escaped}")
  endforeach()
  string(REPLACE "%" "%%" escaped "\"${escaped}\"")
  set(${out} "${escaped}" PARENT_SCOPE)
endfunction()
set(applications "${stage}${prefix}/${SUITE_APPLICATIONS_DIR}")
file(MAKE_DIRECTORY "${applications}")
foreach(entry tavrel-suite-launcher:Oskent tavrel-suite-dictionary:Tavrel)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 program)
  set(PROGRAM_PATH "${suite}/${program}")
  desktop_exec_argument("${PROGRAM_PATH}" PROGRAM_EXEC)
  configure_file("${SUITE_ENTRY_TEMPLATES}/${name}.desktop.in" "${applications}/${name}.desktop" @ONLY)
  message(STATUS "Installing: ${applications}/${name}.desktop")
endforeach()

# The launcher's own menu component (installed for the user by its set-up run) starts the
# installed launcher, not the one in the build folder.
set(component "${stage}${suite}/Setup/Menu/tavrel.desktop")
if(EXISTS "${component}")
  desktop_exec_argument("${suite}/Oskent" launcherExec)
  # Whole lines replaced by regular expression: backslashes in the new text are doubled for it.
  string(REPLACE "\\" "\\\\" tryExecText "TryExec=${suite}/Oskent")
  string(REPLACE "\\" "\\\\" execText "Exec=${launcherExec}")
  file(READ "${component}" text)
  string(REGEX REPLACE "(^|\n)TryExec=[^\n]*" "\\1${tryExecText}" text "${text}")
  string(REGEX REPLACE "(^|\n)Exec=[^\n]*" "\\1${execText}" text "${text}")
  file(WRITE "${component}" "${text}")
endif()
