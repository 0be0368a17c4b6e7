# The Debian package that scripts/package makes with CPack from the install rules. The libraries
# the program links become dependencies through dpkg-shlibdeps; what Qt loads at run time without
# linking it (the SVG icon engine and image reader) is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmark)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Brannoc)
set(CPACK_PACKAGE_CONTACT "Brannoc <quillmark@brannoc.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for hand-written HTML and JavaScript pages")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Quillmark colours tags as you type, writes and re-edits tags through dialogs, previews\n"
    "the page below the text or in a web browser, and groups the pages of a site in projects.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://brannoc.com/quillmark/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6svg6)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins")
include(CPack)
