# SPDX-License-Identifier: MIT
# Writes the package's machine-readable copyright file: a stanza for the code (MIT, the LICENSE at
# the root), the data's stanzas from data/copyright-sources.txt, and the text of every licence the
# stanzas name, from data/licenses/<name>.txt.
#   cmake -DSOURCES=<copyright-sources.txt> -DLICENSES=<folder> -DHOMEPAGE=<url> -DOUTPUT=<file>
#         -P WriteCopyright.cmake
file(STRINGS ${SOURCES} lines ENCODING UTF-8)
set(stanzas "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^#")
    string(APPEND stanzas "${line}\n")
  endif()
endforeach()
string(STRIP "${stanzas}" stanzas)

# The licences named by the stanzas' License lines ("A and B" or "A or B" name two).
set(licences MIT)
string(REGEX MATCHALL "(^|\n)License: [^\n]+" named "${stanzas}")
foreach(line IN LISTS named)
  string(REGEX REPLACE "^\n?License: " "" expression "${line}")
  string(REGEX REPLACE " (and|or) " ";" names "${expression}")
  list(APPEND licences ${names})
endforeach()
list(REMOVE_DUPLICATES licences)
list(SORT licences)

set(text "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: tavrel-suite
Source: ${HOMEPAGE}

Files: *
Copyright: 2026 The Tavrel Suite developers
License: MIT

${stanzas}
")
foreach(licence IN LISTS licences)
  set(licence_file ${LICENSES}/${licence}.txt)
  if(NOT EXISTS ${licence_file})
    message(FATAL_ERROR "${SOURCES} names the licence ${licence}, but ${licence_file} is missing")
  endif()
  file(STRINGS ${licence_file} licence_lines ENCODING UTF-8)
  string(APPEND text "\nLicense: ${licence}\n")
  foreach(licence_line IN LISTS licence_lines)
    string(APPEND text " ${licence_line}\n")
  endforeach()
endforeach()
file(WRITE ${OUTPUT} "${text}")
