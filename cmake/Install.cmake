# What `cmake --install` puts where (the two programs, the desktop entry, the icons, the AppStream
# metadata, the manual pages) and the Debian package `cpack` makes of it.
include(GNUInstallDirs)

set(MATGO_HOMEPAGE "" CACHE STRING
    "The game's web page, if it has one; the AppStream screenshot is published below it")
# A build tree configured before holds the old placeholder page.
if(MATGO_HOMEPAGE STREQUAL "https://matgo.example.org")
  set_property(CACHE MATGO_HOMEPAGE PROPERTY VALUE "")
endif()
set(MATGO_RELEASE_DATE "2026-12-23" CACHE STRING "Release date of this version (YYYY-MM-DD)")
set(MATGO_MAINTAINER "Matgo developers <matgo@example.org>" CACHE STRING
    "Maintainer named in the Debian package")

# A software centre shows what the metadata names: a page and a screenshot only where they are
# really published, never a placeholder address.
set(MATGO_METAINFO_WEB "")
if(MATGO_HOMEPAGE)
  string(CONCAT MATGO_METAINFO_WEB
         "  <url type=\"homepage\">${MATGO_HOMEPAGE}</url>\n"
         "  <screenshots>\n"
         "    <screenshot type=\"default\">\n"
         "      <caption>The table</caption>\n"
         "      <image type=\"source\" width=\"540\" height=\"960\">"
         "${MATGO_HOMEPAGE}/screenshots/table.png</image>\n"
         "    </screenshot>\n"
         "  </screenshots>\n")
endif()

set(MATGO_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
set(pkg ${MATGO_PACKAGING_DIR})
configure_file(packaging/matgo.desktop.in ${pkg}/${MATGO_PACKAGE_ID}.desktop @ONLY)
configure_file(packaging/matgo.metainfo.xml.in ${pkg}/${MATGO_PACKAGE_ID}.metainfo.xml @ONLY)
configure_file(packaging/matgo.6 ${pkg}/matgo.6 @ONLY)
configure_file(packaging/matgo-sim.6 ${pkg}/matgo-sim.6 @ONLY)

# The icons are painted by the game's own card art, so they follow it whenever it changes.
add_custom_command(
  OUTPUT ${pkg}/icons.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${pkg}/icons
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:matgo-icons> ${pkg}/icons ${MATGO_PACKAGE_ID}
  COMMAND ${CMAKE_COMMAND} -E touch ${pkg}/icons.stamp
  DEPENDS matgo-icons
  COMMENT "Painting the game's icons")
add_custom_target(matgo_icons ALL DEPENDS ${pkg}/icons.stamp)

install(TARGETS matgo matgo-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${pkg}/${MATGO_PACKAGE_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pkg}/${MATGO_PACKAGE_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${pkg}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${pkg}/matgo.6 ${pkg}/matgo-sim.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The licence, where Debian's tools and a user look for it.
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/matgo)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/matgo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME matgo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-seat Go-Stop with Korean flower cards")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Matgo is the two-seat form of Go-Stop, played with Korean flower cards (hwatu), "
       "against a computer opponent: credits, levels and a saved record, a double-up duel, an "
       "animated table, synthesized sounds and Korean voices.")
set(CPACK_PACKAGE_CONTACT ${MATGO_MAINTAINER})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
if(MATGO_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MATGO_HOMEPAGE})
endif()
# The libraries come from the programs' own links (dpkg-shlibdeps, which cpack runs through the
# `file` tool); the fonts and the voice data are read at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# NanumGothic has no hanja: the cards' marks (光, 壽) and the ribbons' writing need a CJK face.
# The English texts are drawn in a Latin face, Noto Sans where it is installed, else DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-nanum, fonts-noto-cjk, fonts-dejavu-core | fonts-noto-core, espeak-ng-data")
include(CPack)
