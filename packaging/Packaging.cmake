# Installation and the Debian package. An installed Lumidex lives in one folder,
# <prefix>/lib/lumidex, with the files it reads beside itself, just as in the build tree and
# a portable copy: the program finds them by its own path, which the links in <prefix>/bin
# do not change. The marker file tells the program that its folder is not its own to write.

# Installing and packing take the programs as built; they never start a build of everything
# (the package test packs the tree while the other tests run).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(LUMIDEX_APP_ID org.example.lumidex.Lumidex)
set(packaging ${CMAKE_CURRENT_LIST_DIR})
set(generated ${CMAKE_BINARY_DIR}/packaging)

# Everything installed belongs to the package "lumidex" unless it names the server's.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME lumidex)

set(programs lumidex-cli)
if(TARGET lumidex)
  list(PREPEND programs lumidex)
endif()
install(TARGETS ${programs} RUNTIME DESTINATION ${LUMIDEX_INSTALL_DIR})
install(DIRECTORY ${LUMIDEX_DATA_DIR}/ DESTINATION ${LUMIDEX_INSTALL_DIR}
        PATTERN "*.py" EXCLUDE PATTERN "README*" EXCLUDE)
install(FILES ${packaging}/lmdx1.installed DESTINATION ${LUMIDEX_INSTALL_DIR})

# Relative links, so that they hold in any root the package is unpacked into.
file(MAKE_DIRECTORY ${generated}/bin)
foreach(program IN LISTS programs)
  file(CREATE_LINK ../${CMAKE_INSTALL_LIBDIR}/lumidex/${program} ${generated}/bin/${program} SYMBOLIC)
  install(FILES ${generated}/bin/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

# Manual pages go compressed, as Debian wants them.
foreach(page lumidex-cli.1 lumidex.1)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packaging}/${page})
  execute_process(COMMAND gzip -9 -n -c ${packaging}/${page} OUTPUT_FILE ${generated}/${page}.gz COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${generated}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packaging}/changelog)
execute_process(COMMAND gzip -9 -n -c ${packaging}/changelog OUTPUT_FILE ${generated}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)

if(TARGET lumidex)
  install(DIRECTORY ${LUMIDEX_HANDBOOK_DIR}/ DESTINATION ${LUMIDEX_HANDBOOK_INSTALL_DIR})
  install(FILES ${packaging}/${LUMIDEX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${packaging}/${LUMIDEX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${packaging}/icons/lumidex.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${LUMIDEX_APP_ID}.svg)
  foreach(size 16 24 32 48 64 128 256)
    install(FILES ${packaging}/icons/png/lumidex-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${LUMIDEX_APP_ID}.png)
  endforeach()
endif()
install(FILES ${packaging}/copyright ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lumidex)

# The server's own package: a maker's machine needs no window system. Its program finds the
# character order beside itself, as the program does; it runs as a service of its own user.
set(LUMIDEX_SERVER_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/lumidex-server)
install(TARGETS lumidex-server RUNTIME DESTINATION ${LUMIDEX_SERVER_INSTALL_DIR} COMPONENT server)
install(FILES ${LUMIDEX_DATA_DIR}/znaky.dat DESTINATION ${LUMIDEX_SERVER_INSTALL_DIR} COMPONENT server)
file(MAKE_DIRECTORY ${generated}/server-bin)
file(CREATE_LINK ../${CMAKE_INSTALL_LIBDIR}/lumidex-server/lumidex-server ${generated}/server-bin/lumidex-server SYMBOLIC)
install(FILES ${generated}/server-bin/lumidex-server DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT server)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packaging}/lumidex-server.1)
execute_process(COMMAND gzip -9 -n -c ${packaging}/lumidex-server.1 OUTPUT_FILE ${generated}/lumidex-server.1.gz
                COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${generated}/lumidex-server.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT server)
install(FILES ${packaging}/server/lumidex-server.service DESTINATION /lib/systemd/system COMPONENT server)
install(FILES ${packaging}/server/lumidex-server.sysusers DESTINATION lib/sysusers.d
        RENAME lumidex-server.conf COMPONENT server)
install(FILES ${packaging}/server/lumidex-server.default DESTINATION /etc/default RENAME lumidex-server
        COMPONENT server)
install(FILES ${packaging}/copyright ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lumidex-server
        COMPONENT server)

# The Debian packages.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumidex)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL lumidex server)
set(CPACK_DEBIAN_LUMIDEX_PACKAGE_NAME lumidex)
set(CPACK_DEBIAN_SERVER_PACKAGE_NAME lumidex-server)
set(CPACK_DEBIAN_SERVER_DESCRIPTION "online services of the Lumidex program, for a self-hosted server
lumidex-server answers the Lumidex program's log-in, news, signed automatic
updates, record auto-fill, record upload and recommendations, from a SQLite
file or a PostgreSQL database. The package runs it as the service
lumidex-server of its own system user; its settings are in
/etc/default/lumidex-server.")
# The user is made by systemd-sysusers, or by adduser where that is missing.
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS "adduser")
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA "${packaging}/server/postinst;${packaging}/server/conffiles")
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_VENDOR "Halvorn Group")
set(CPACK_PACKAGE_CONTACT "Lumidex <lumidex@lumidex.example.org>")
# Each package's description begins with its own synopsis line.
file(READ ${packaging}/description.txt lumidex_description)
set(CPACK_DEBIAN_LUMIDEX_DESCRIPTION "catalogue of a private collection of music, films and books\n${lumidex_description}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packaging}/description.txt)
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.lumidex.example.org/produkty/software/lumidex")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no library link tells: the window system's plug-ins and Qt's Czech texts.
set(CPACK_DEBIAN_LUMIDEX_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
# Directories the package shares with the system belong to root and are not changed.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
include(CPack)
