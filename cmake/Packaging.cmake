# A Debian package of the Linux build: `cpack -G DEB` in a release build folder.
set(CPACK_PACKAGE_NAME "brusko")
set(CPACK_PACKAGE_VENDOR "Morvane")
set(CPACK_PACKAGE_CONTACT "Morvane <${BRUSKO_MAKER_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Falling-block puzzle game with a Russian interface")
set(CPACK_PACKAGE_HOMEPAGE_URL "${BRUSKO_MAKER_URL}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Brusko")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
# The Qt libraries are found by dpkg-shlibdeps; the rest is what the windows look for at
# run time: Qt's Russian button captions and the fonts the windows name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt only recommends its platform plugins, and without one no window can open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation, fonts-wine")

include(CPack)
