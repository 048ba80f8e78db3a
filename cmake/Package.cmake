# SPDX-License-Identifier: MIT
# The Debian package of the suite, built by CPack from the install rules (`make package`):
# tavrel-suite_<version>_amd64.deb, installing under /usr. Its run-time dependencies are those
# dpkg-shlibdeps finds for the programs, plus SUITE_RUNTIME_PACKAGES.

# Where the project lives; the AppStream screenshots are the pictures of docs/ in its main branch.
set(SUITE_HOMEPAGE "https://github.com/tavrel-suite/tavrel-suite" CACHE STRING "The project's home page")
set(SUITE_SCREENSHOTS "https://raw.githubusercontent.com/tavrel-suite/tavrel-suite/main/docs"
    CACHE STRING "The folder of the screenshots the AppStream metadata names")
set(SUITE_MAINTAINER "The Tavrel Suite developers <tavrel-suite@users.noreply.github.com>"
    CACHE STRING "Maintainer of the Debian package")

# What the programs need at run time that no library link shows: Qt's X11 platform plugin, and
# fonts that can show Chinese (the suite's fonts.conf maps the font names its windows ask for onto
# them). Qt's Wayland plugin lets the windows run on Wayland itself rather than through XWayland;
# the handwriting pad reads the recogniser's model of simplified Chinese, and says which package
# to install when it is missing; so do the speak buttons, which start espeak-ng's pinyin voice.
set(SUITE_RUNTIME_PACKAGES "qt6-qpa-plugins, fonts-wqy-zenhei")
set(SUITE_RECOMMENDED_PACKAGES "qt6-wayland, tegaki-zinnia-simplified-chinese, espeak-ng")
# Input methods that type Chinese into the look-up boxes.
set(SUITE_SUGGESTED_PACKAGES "ibus-libpinyin | fcitx5-chinese-addons, fcitx5-frontend-qt6")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrel-suite)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tavrel Suite developers")
set(CPACK_PACKAGE_CONTACT ${SUITE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chinese dictionary for learners, with characters, words and idioms")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_FILE_NAME tavrel-suite_${PROJECT_VERSION}_amd64)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SUITE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SUITE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS ${SUITE_RUNTIME_PACKAGES})
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ${SUITE_RECOMMENDED_PACKAGES})
set(CPACK_DEBIAN_PACKAGE_SUGGESTS ${SUITE_SUGGESTED_PACKAGES})
# The extended description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tavrel is a dictionary for learners of Chinese: a character dictionary
(strokes, radical, Wubi code, pinyin and a long explanation), a dictionary
of words and idioms, and English-to-Chinese and Chinese-to-English
dictionaries, with suggestions by pinyin as you type. Its lexicons are
built from CC-CEDICT, Unihan and ECDICT and are read locally.
.
Oskent, the launcher, installs the suite's icon and menu entry for each
user and then starts the dictionary.")
# Files are owned by root, directories 0755 and files 0644 or 0755, as Debian policy asks.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
