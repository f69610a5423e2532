# `cpack -G DEB` in a build directory makes mavelo_<version>_<arch>.deb of
# what `cmake --install` installs: the program, its desktop entry and icons,
# its manual page and AppStream metadata, and the licence and the changelog.
# The libraries it needs are found by dpkg-shlibdeps (package dpkg-dev); Qt's
# platform plugins are loaded at run time, so no library names them.
set(MAVELO_PACKAGE_MAINTAINER "Mavelo developers <mavelo@example.org>"
    CACHE STRING "Maintainer written into the Debian package")

set(CPACK_PACKAGE_NAME mavelo)
set(CPACK_PACKAGE_VENDOR "Mavelo developers")
set(CPACK_PACKAGE_CONTACT "${MAVELO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small drawing editor with a Slovak user interface")
set(CPACK_PACKAGE_DESCRIPTION
    "Mavelo draws pencil strokes, straight lines, rectangles, ellipses, polygons
and text on a white picture, in outline and fill colours from a palette, with
undo and redo. A selected area is copied to the clipboard as a picture.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's Slovak texts for its dialogs, the faces the window was laid out with,
# and Qt's Wayland platform, for a native window on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation, qt6-wayland")

# Mavelo is its own Debian package (a native one: no separate upstream), so its
# changelog is changelog.gz, in Debian's format. The copyright file is the
# licence in Debian's machine-readable format.
include(GNUInstallDirs)
set(mavelo_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/mavelo)
mavelo_gzip_file(${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES packaging/copyright ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${mavelo_doc_dir})

include(CPack)
