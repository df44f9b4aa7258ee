# `cpack` in a build folder makes two Debian packages: quindle, the game, and
# quindle-servers, the score and room servers with their systemd units. The
# libraries they need become dependencies through dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quindle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quindle developers")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quindle developers <developers@quindle.invalid>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game servers)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME quindle)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
# The fonts are read from their system folders (content/fonts.json); Mesa draws where no GPU driver does.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk")
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_COMPONENT_GAME_DESCRIPTION "three-lane endless runner with online races
 Steer a runner along a three-lane track: change lanes, jump and roll past
 obstacles, collect coins and power-ups, climb the top lists and race another
 player online. Plays with the mouse, the keyboard or a game controller.")

set(CPACK_DEBIAN_SERVERS_PACKAGE_NAME quindle-servers)
set(CPACK_DEBIAN_SERVERS_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SERVERS_PACKAGE_DEPENDS "adduser")
set(CPACK_DEBIAN_SERVERS_PACKAGE_SUGGESTS "postgresql")
set(CPACK_DEBIAN_SERVERS_PACKAGE_CONTROL_EXTRA
    "${PROJECT_SOURCE_DIR}/dist/debian/servers/postinst;${PROJECT_SOURCE_DIR}/dist/debian/servers/prerm;${PROJECT_SOURCE_DIR}/dist/debian/servers/postrm;${PROJECT_SOURCE_DIR}/dist/debian/servers/conffiles")
set(CPACK_DEBIAN_SERVERS_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_COMPONENT_SERVERS_DESCRIPTION "score and room servers of the Quindle runner game
 quindle-server keeps the top lists, score posts, daily goals and remote
 settings (SQLite or PostgreSQL); quindle-rooms hosts the real-time two-player
 races. Both come with systemd units, run as the quindle user and stop
 gracefully on SIGTERM.")

include(CPack)
