# Installs the built suite into a fresh temporary prefix and checks the layout: the programs with
# their runtime folder beside them, working command links, menu entries naming installed
# programs and icons.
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
             Setup/Menu/tavrel.desktop System/RunDll32.exe fonts.conf)
  expect("EXISTS ${libdir}/${item}" "missing ${item}")
endforeach()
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

foreach(entry tavrel-suite-launcher tavrel-suite-dictionary)
  set(file ${prefix}/share/applications/${entry}.desktop)
  expect("EXISTS ${file}" "missing menu entry ${entry}")
  if(EXISTS ${file})
    file(STRINGS ${file} exec REGEX "^Exec=")
    string(REGEX REPLACE "^Exec=\"?([^\"]*)\"?$" "\\1" target "${exec}")
    expect("EXISTS ${target}" "${entry}: Exec names ${target}, which is not installed")
    file(STRINGS ${file} icon REGEX "^Icon=")
    string(REPLACE "Icon=" "" icon "${icon}")
    expect("EXISTS ${prefix}/share/icons/hicolor/scalable/apps/${icon}.svg" "${entry}: no icon ${icon}")
  endif()
endforeach()

# The launcher's own menu component now starts the installed launcher.
file(STRINGS ${libdir}/Setup/Menu/tavrel.desktop exec REGEX "^Exec=")
set(installedExec "Exec=\"${libdir}/Oskent\"")
expect("exec STREQUAL installedExec" "Setup/Menu/tavrel.desktop has ${exec}")

if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
file(REMOVE_RECURSE ${prefix})
