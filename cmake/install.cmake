# What `cmake --install` puts where, and the Debian package CPack makes of it.
include(GNUInstallDirs)

install(TARGETS sarnel sarnel-convert sarnel-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(SARNEL_APP_ID org.sarnel.Sarnel)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${SARNEL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${SARNEL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/${SARNEL_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The editor carries its Menksoft font inside; installing it too lets other
# programs show Menksoft-coded files.
install(FILES ${PROJECT_SOURCE_DIR}/resources/fonts/MenksoftHara.otf
              ${PROJECT_SOURCE_DIR}/resources/fonts/OFL.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/fonts/opentype/sarnel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sarnel)
set(CPACK_PACKAGE_VENDOR "Sarnel")
set(CPACK_PACKAGE_CONTACT "Sarnel developers <sarnel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Plain-text editor for the traditional Mongolian script")
set(CPACK_PACKAGE_DESCRIPTION
    "Writes and edits vertical Mongolian text, finds and replaces, and converts\n documents between Unicode Mongolian and the Menksoft code.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
# Library dependencies come from dpkg-shlibdeps; Qt's display plugins and its
# translations, the fonts the editor draws with and the desktop helpers are
# not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-noto-core, fonts-noto-cjk, fonts-noto-color-emoji, fonts-roboto, fonts-material-design-icons-iconfont, xdg-utils")
include(CPack)
