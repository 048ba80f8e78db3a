# SPDX-License-Identifier: MIT
# Install-time part of the manual pages (see Package.cmake beside this file): the pages name the
# installed paths, which are known only now, and go in compressed as Debian installs them.
set(prefix "${CMAKE_INSTALL_PREFIX}")
set(SUITE_INSTALLED_DIR "${prefix}/${SUITE_INSTALL_DIR}")
set(SUITE_BIN_DIR "${prefix}/${SUITE_BIN_DIR}")
set(man_dir "$ENV{DESTDIR}${prefix}/${SUITE_MAN_DIR}/man1")
file(MAKE_DIRECTORY "${man_dir}")
foreach(page ${SUITE_MANUAL_PAGES})
  set(text_file "${SUITE_MAN_WORK_DIR}/${page}.1")
  configure_file("${SUITE_MAN_SOURCE_DIR}/${page}.1.in" "${text_file}" @ONLY)
  # gzip -9, without the name and time of the input.
  execute_process(COMMAND gzip -9nc "${text_file}" OUTPUT_FILE "${man_dir}/${page}.1.gz" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not compress ${text_file}")
  endif()
  message(STATUS "Installing: ${man_dir}/${page}.1.gz")
endforeach()
