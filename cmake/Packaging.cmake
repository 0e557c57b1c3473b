# A Debian package of the Linux build: `cpack -G DEB` in a release build folder.
set(CPACK_PACKAGE_NAME "brusko")
set(CPACK_PACKAGE_VENDOR "Morvane")
set(CPACK_PACKAGE_CONTACT "Morvane <${BRUSKO_MAKER_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Falling-block puzzle game with a Russian interface")
# CPack adds the leading spaces and the " ." between paragraphs, but does not wrap.
set(CPACK_PACKAGE_DESCRIPTION [[
Brusko is a falling-block puzzle for one player, in a small window with a
Russian menu and captions.

Figures of eleven shapes fall one at a time into a well ten cells wide and
twenty high. Move and turn each one so that it lands without leaving gaps:
every full row is cleared and scores 10 points, and the figures fall faster
as the score grows. The game ends when the pile reaches the top of the well.]])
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

# The package's own documents: the licence in Debian's machine-readable form and the
# Debian changelog, whose newest entry must name the version being packaged.
set(brusko_doc_dir "${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_PACKAGE_NAME}")
set(brusko_debian_dir "${PROJECT_SOURCE_DIR}/resources/debian")

file(STRINGS "${brusko_debian_dir}/changelog.in" brusko_newest_change LIMIT_COUNT 1)
if(NOT brusko_newest_change MATCHES "^brusko \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "resources/debian/changelog.in: the newest entry must be for version "
                      "${PROJECT_VERSION}, found: ${brusko_newest_change}")
endif()

# The copyright file quotes LICENSE from its permission notice on, each line indented
# and blank lines written as " .", so the two cannot drift apart.
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" brusko_license)
string(FIND "${brusko_license}" "Permission" brusko_permission_at)
string(SUBSTRING "${brusko_license}" ${brusko_permission_at} -1 brusko_license)
string(STRIP "${brusko_license}" brusko_license)
string(REPLACE "\n\n" "\n.\n" brusko_license "${brusko_license}")
string(REPLACE "\n" "\n " BRUSKO_LICENSE_TEXT " ${brusko_license}")
set(brusko_package_docs "${PROJECT_BINARY_DIR}/package-docs")
configure_file("${brusko_debian_dir}/copyright.in" "${brusko_package_docs}/copyright" @ONLY)
configure_file("${brusko_debian_dir}/changelog.in" "${brusko_package_docs}/changelog" @ONLY)

# -n leaves the name and time out of the gzip header, so the package is reproducible.
add_custom_command(OUTPUT "${brusko_package_docs}/changelog.gz"
                   COMMAND gzip -9nc "${brusko_package_docs}/changelog"
                           > "${brusko_package_docs}/changelog.gz"
                   DEPENDS "${brusko_package_docs}/changelog"
                   VERBATIM)
add_custom_target(brusko_package_docs ALL DEPENDS "${brusko_package_docs}/changelog.gz")
# A native package (no Debian revision) keeps its changelog as changelog.gz.
install(FILES "${brusko_package_docs}/copyright" "${brusko_package_docs}/changelog.gz"
        DESTINATION "${brusko_doc_dir}")

include(CPack)
