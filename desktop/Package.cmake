# SPDX-License-Identifier: MIT
# What a packaged install has beyond the runtime folder (included by CMakeLists.txt beside this
# file, after SUITE_INSTALL_DIR is set): the AppStream metadata, the manual pages, the icon at the
# sizes of the hicolor theme, and under share/doc the machine-readable copyright file and the
# changelog.

# SUITE_HOMEPAGE, SUITE_SCREENSHOTS and SUITE_MAINTAINER come from cmake/Package.cmake.
set(SUITE_APPSTREAM_ID io.github.tavrel_suite.tavrel)
set(SUITE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tavrel-suite)

set(package_dir ${CMAKE_CURRENT_BINARY_DIR}/package)
file(MAKE_DIRECTORY ${package_dir})

configure_file(tavrel-suite.metainfo.xml.in ${package_dir}/${SUITE_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${package_dir}/${SUITE_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Files compressed as Debian installs them: gzip -9, without the name and time of the input.
find_program(GZIP gzip REQUIRED)
set(package_files "")
function(compressed_file source target)
  add_custom_command(OUTPUT ${target}
    COMMAND sh -c [["$0" -9nc "$1" > "$2"]] ${GZIP} ${source} ${target}
    DEPENDS ${source}
    VERBATIM)
  set(package_files ${package_files} ${target} PARENT_SCOPE)
endfunction()

# The manual pages name the installed paths: written at install time, when the prefix is known.
install(CODE "
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  set(SUITE_INSTALL_DIR \"${SUITE_INSTALL_DIR}\")
  set(SUITE_BIN_DIR \"${CMAKE_INSTALL_BINDIR}\")
  set(SUITE_MAN_DIR \"${CMAKE_INSTALL_MANDIR}\")
  set(SUITE_MANUAL_PAGES tavrel oskent)
  set(SUITE_MAN_SOURCE_DIR \"${CMAKE_CURRENT_SOURCE_DIR}/man\")
  set(SUITE_MAN_WORK_DIR \"${package_dir}/man\")
")
install(SCRIPT InstallManualPages.cmake)

# The copyright file: the code's licence and the data's sources, from data/copyright-sources.txt.
set(copyright ${package_dir}/copyright)
file(GLOB licence_texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/licenses/*.txt)
add_custom_command(OUTPUT ${copyright}
  COMMAND ${CMAKE_COMMAND} -DSOURCES=${PROJECT_SOURCE_DIR}/data/copyright-sources.txt
          -DLICENSES=${PROJECT_SOURCE_DIR}/data/licenses -DHOMEPAGE=${SUITE_HOMEPAGE} -DOUTPUT=${copyright}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/WriteCopyright.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/data/copyright-sources.txt ${licence_texts} ${CMAKE_CURRENT_SOURCE_DIR}/WriteCopyright.cmake
  COMMENT "Writing the package's copyright file")
list(APPEND package_files ${copyright})
install(FILES ${copyright} DESTINATION ${SUITE_DOC_DIR})

configure_file(changelog.in ${package_dir}/changelog @ONLY)
compressed_file(${package_dir}/changelog ${package_dir}/changelog.gz)
install(FILES ${package_dir}/changelog.gz DESTINATION ${SUITE_DOC_DIR})

# The icon at the sizes menus and software centres ask for, drawn from the SVG, which is
# installed as well (CMakeLists.txt beside this file).
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  set(svg_icon ${PROJECT_SOURCE_DIR}/setup/Setup/Icon/tavrel.svg)
  foreach(size 16 24 32 48 64 128 256)
    set(icon ${package_dir}/icons/${size}x${size}/tavrel.png)
    add_custom_command(OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${package_dir}/icons/${size}x${size}
      COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${icon} ${svg_icon}
      DEPENDS ${svg_icon}
      VERBATIM)
    list(APPEND package_files ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
else()
  message(WARNING "rsvg-convert (librsvg2-bin) is missing: the icon is installed as SVG only")
endif()

add_custom_target(suite_package_files ALL DEPENDS ${package_files})
