# SPDX-License-Identifier: MIT
# Installs the built suite into a fresh temporary prefix and checks the layout: the programs with
# their runtime folder beside them and no runtime state (System/ holds the installer alone),
# working command links, one menu entry a program naming the installed command, its window class
# and an installed icon, and components that name no folder of the build.
#   cmake -DBUILD_DIR=<build folder> -DWORK_DIR=<scratch folder> -P InstallTest.cmake
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed:\n${output}")
endif()

set(failures "")
# expect("<if() condition>" "<what is wrong otherwise>")
macro(expect condition what)
  cmake_language(EVAL CODE "if(NOT (${condition}))\n list(APPEND failures [==[${what}]==])\nendif()")
endmacro()

file(GLOB libdir LIST_DIRECTORIES true ${prefix}/lib*/tavrel-suite)
expect("NOT libdir STREQUAL \"\"" "no lib*/tavrel-suite folder")
foreach(item Tavrel Oskent Options.ini HTML/Index.htm HTML/About.htm HTML/English.htm HTML/CE.htm
             Setup/Menu/tavrel-suite-launcher.desktop System/RunDll32.exe fonts.conf MachineWide)
  expect("EXISTS ${libdir}/${item}" "missing ${item}")
endforeach()
file(GLOB systemFiles RELATIVE ${libdir}/System ${libdir}/System/*)
expect("systemFiles STREQUAL \"RunDll32.exe\"" "System/ holds ${systemFiles}, not only RunDll32.exe")
foreach(program Tavrel Oskent System/RunDll32.exe)
  execute_process(COMMAND test -x ${libdir}/${program} RESULT_VARIABLE notExecutable)
  expect("notExecutable EQUAL 0" "${program} is not executable")
endforeach()

foreach(pair tavrel:Tavrel oskent:Oskent)
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 command)
  list(GET pair 1 program)
  expect("IS_SYMLINK ${prefix}/bin/${command}" "bin/${command} is not a link")
  file(REAL_PATH ${prefix}/bin/${command} resolved)
  file(REAL_PATH ${libdir}/${program} real)
  expect("resolved STREQUAL real" "bin/${command} leads to ${resolved}, not ${real}")
endforeach()

file(GLOB entries RELATIVE ${prefix}/share/applications ${prefix}/share/applications/*)
expect("entries STREQUAL \"tavrel-suite-dictionary.desktop;tavrel-suite-launcher.desktop\""
       "menu entries are ${entries}")
foreach(entry tavrel-suite-launcher:oskent:Oskent tavrel-suite-dictionary:tavrel:Tavrel)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 command)
  list(GET entry 2 windowClass)
  set(file ${prefix}/share/applications/${name}.desktop)
  if(EXISTS ${file})
    file(STRINGS ${file} exec REGEX "^Exec=")
    set(installedExec "Exec=\"${prefix}/bin/${command}\"")
    # The dictionary's action looks up the selected word with the same command.
    if(command STREQUAL "tavrel")
      list(APPEND installedExec "Exec=\"${prefix}/bin/${command}\" --selection")
    endif()
    expect("exec STREQUAL installedExec" "${name}: ${exec} is not the installed command")
    file(STRINGS ${file} wmClass REGEX "^StartupWMClass=")
    set(expectedClass "StartupWMClass=${windowClass}")
    expect("wmClass STREQUAL expectedClass" "${name}: ${wmClass}")
    file(STRINGS ${file} icon REGEX "^Icon=")
    string(REPLACE "Icon=" "" icon "${icon}")
    expect("EXISTS ${prefix}/share/icons/hicolor/scalable/apps/${icon}.svg" "${name}: no icon ${icon}")
  endif()
endforeach()

# What a packaged install adds: manual pages naming the installed folder, the metadata of software
# centres, the licences, and the icon at the sizes of the hicolor theme.
foreach(item share/man/man1/tavrel.1.gz share/man/man1/oskent.1.gz
             share/metainfo/io.github.tavrel_suite.tavrel.metainfo.xml share/doc/tavrel-suite/copyright
             share/doc/tavrel-suite/changelog.gz share/icons/hicolor/48x48/apps/tavrel.png)
  expect("EXISTS ${prefix}/${item}" "missing ${item}")
endforeach()
if(EXISTS ${prefix}/share/man/man1/tavrel.1.gz)
  execute_process(COMMAND gzip -dc ${prefix}/share/man/man1/tavrel.1.gz OUTPUT_VARIABLE page)
  string(FIND "${page}" "${libdir}/Data/Base1.lxd" at)
  expect("NOT at EQUAL -1" "tavrel(1) does not name ${libdir}/Data/Base1.lxd")
endif()

# Nothing installed names the build's runtime folder.
file(GLOB_RECURSE installed ${prefix}/*.desktop ${prefix}/*.inf ${prefix}/*.ini)
foreach(file ${installed})
  file(READ ${file} text)
  string(FIND "${text}" "${BUILD_DIR}/suite" at)
  expect("at EQUAL -1" "${file} names ${BUILD_DIR}/suite")
endforeach()

if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
file(REMOVE_RECURSE ${prefix})
