# What an installed game is made of, and the Debian package of it
# (scripts/package runs cpack). The data and the configuration file live
# under share/pebbrin, where the game looks when no data folder is beside it.
# The data folder holds the level sources too (data/levels, copied there when
# the levels are compiled), so every level of the set opens as text.
install(TARGETS pebbrin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pebbrin/data OPTIONAL)
install(FILES ${CMAKE_BINARY_DIR}/pebbrin.ini DESTINATION ${CMAKE_INSTALL_DATADIR}/pebbrin OPTIONAL)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/pebbrin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/org.pebbrin.pebbrin.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor OPTIONAL)

# Debian wants its manual pages compressed, reproducibly.
find_program(GZIP gzip REQUIRED)
set(PEBBRIN_MAN ${CMAKE_BINARY_DIR}/pebbrin.6.gz)
add_custom_command(OUTPUT ${PEBBRIN_MAN}
  COMMAND ${GZIP} -9nc ${CMAKE_SOURCE_DIR}/desktop/pebbrin.6 > ${PEBBRIN_MAN}
  DEPENDS ${CMAKE_SOURCE_DIR}/desktop/pebbrin.6
  COMMENT "Compressing the manual page")
add_custom_target(pebbrin_man ALL DEPENDS ${PEBBRIN_MAN})
install(FILES ${PEBBRIN_MAN} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_PACKAGE_NAME pebbrin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Pebbrin's developers <pebbrin@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade puzzle game: dig for diamonds, push rocks, find the exit")
set(CPACK_PACKAGE_DESCRIPTION "Pebbrin is a single-player arcade puzzle game. The hero digs through
earth, collects diamonds, pushes rocks, lays bombs, and dodges falling rocks,
lava and six kinds of monsters: enough diamonds open the exit door.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The help page opens in the browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_STRIP_FILES ON)
include(CPack)
