# The Debian package, built by `make package` (cpack -G DEB in the build folder).
# Included last, after every install rule.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME verdolin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Verdolin team")
set(CPACK_PACKAGE_CONTACT "Verdolin team <verdolin@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bulls and cows against the computer")
# The long description: CPack indents each line for the control file.
set(CPACK_PACKAGE_DESCRIPTION "You and the computer each hide a four-digit number with different digits
from 1 to 9 and take turns guessing the other's number; every guess is
answered with bulls and cows. The game's interface is in Russian.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Symbols and compiler notes are stripped as the tree is staged, and the
# game moves to /usr/games (games.cmake).
set(CPACK_STRIP_FILES OFF)
set(CPACK_VERDOLIN_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/games.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Verdolin team <verdolin@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.org/)
# Depends is worked out from the libraries the binary links, plus the fonts
# that stand in for the window faces (the fixed boxes are measured with them).
# The program uses Qt's public interface only, so any later Qt release of
# the distribution serves it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
# Qt's own texts in the game's languages (a text field's context menu, a
# scroll bar's menu); without them those menus stay in English.  The faces
# of the Japanese, Korean and Chinese words (look/fonts.cpp); without them
# those words are drawn in whatever face the desktop has, if any.  The Arabic letters of the Arabic
# and Persian texts, drawn to fit their boxes (DejaVu Sans); without it
# another font draws them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, fonts-dejavu-core, fonts-ipafont-gothic, fonts-baekmuk, fonts-arphic-uming")

include(CPack)
