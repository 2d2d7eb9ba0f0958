# `cpack -G DEB` in the build folder makes lumivane_<version>_<arch>.deb from the install rules.
# Its Depends are the packages of the libraries the programs link (dpkg-shlibdeps, from the
# dpkg-dev package) and the QML modules the window imports, which no linker sees.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumivane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Lumivane developers" CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "see what takes up space and move what you no longer need to the Trash")
# The long description; CPack puts the summary above it as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Lumivane shows what takes up space in a folder, or on the whole computer, and
moves what you no longer need to the Trash, safely and recoverably. It reads
metadata only, scans in the background, explains each recommendation, verifies
duplicates by their contents, measures storage that developer tools can
regenerate, and checks every item again before it moves it.
.
The package holds the window (lumivane) and the command line (lumivane-cli).")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's imports (src/ui/qml: QtQuick, QtQuick.Controls with its templates, Layouts,
# Window; the folder dialog of QtQuick.Dialogs, which needs Qt.labs.folderlistmodel; QtQuick's
# own WorkerScript), the theme the icons are installed into, and Qt SQL's SQLite driver, a
# plugin the history store loads by name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, \
qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtquick-dialogs, \
qml6-module-qt-labs-folderlistmodel, qml6-module-qtqml-workerscript, hicolor-icon-theme")
# Opening a folder when the file manager's D-Bus service is missing; a native Wayland window.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")

include(CPack)
