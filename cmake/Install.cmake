# What an install adds beside the programs and the content: for the game its
# desktop entry, its icon at every size (drawn by our own code at build time)
# and its AppStream metadata; for the servers their systemd units, example
# settings and the operator's guide; for all three their man pages, made from
# their --help.
include(GNUInstallDirs)

set(QUINDLE_APP_ID com.quindle.runner)
set(QUINDLE_RELEASE_DATE 2027-01-01)  # of PROJECT_VERSION, for the AppStream metadata
set(QUINDLE_DIST ${PROJECT_SOURCE_DIR}/dist)

# Installed, the game finds its content in <prefix>/share/quindle/content beside <prefix>/bin.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quindle/content COMPONENT game)
install(TARGETS quindle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
foreach(server quindle-server quindle-rooms)
    if(TARGET ${server})
        install(TARGETS ${server} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT servers)
    endif()
endforeach()
# A program records only the shared libraries it uses: the servers' package
# then needs none of the game's (window, sound, fonts).
foreach(program quindle quindle-server quindle-rooms)
    if(TARGET ${program})
        target_link_options(${program} PRIVATE -Wl,--as-needed)
    endif()
endforeach()

# The icon, in the hicolor theme's layout.
add_executable(quindle-icon ${PROJECT_SOURCE_DIR}/app/icon/main.cpp)
target_link_libraries(quindle-icon PRIVATE quindle_game quindle_platform)
set(QUINDLE_ICON_SIZES 16 24 32 48 64 128 256 512)
set(QUINDLE_ICON_DIR ${PROJECT_BINARY_DIR}/icons/hicolor)
set(icon_files "")
foreach(size ${QUINDLE_ICON_SIZES})
    list(APPEND icon_files ${QUINDLE_ICON_DIR}/${size}x${size}/apps/${QUINDLE_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
    COMMAND quindle-icon ${QUINDLE_ICON_DIR} ${QUINDLE_APP_ID} ${QUINDLE_ICON_SIZES}
    DEPENDS quindle-icon
    COMMENT "Drawing the game's icon")
add_custom_target(quindle_icons ALL DEPENDS ${icon_files})
install(DIRECTORY ${QUINDLE_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT game)

install(FILES ${QUINDLE_DIST}/${QUINDLE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
configure_file(${QUINDLE_DIST}/${QUINDLE_APP_ID}.metainfo.xml.in ${PROJECT_BINARY_DIR}/${QUINDLE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${QUINDLE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)

# Man pages from --help, compressed as Debian keeps them.
find_program(QUINDLE_HELP2MAN help2man)
function(quindle_man_page target section component summary)
    if(NOT QUINDLE_HELP2MAN)
        message(WARNING "help2man is not installed: no man page for ${target} (scripts/packages.txt lists it)")
        return()
    endif()
    set(page ${PROJECT_BINARY_DIR}/man/${target}.${section})
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
        COMMAND ${QUINDLE_HELP2MAN} --no-info --section=${section} --name=${summary}
                --version-string=${PROJECT_VERSION} --output=${page} $<TARGET_FILE:${target}>
        COMMAND gzip -n -9 -f ${page}
        DEPENDS ${target}
        COMMENT "Writing the man page of ${target} from its --help"
        VERBATIM)
    add_custom_target(${target}_man ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT ${component})
endfunction()
quindle_man_page(quindle 6 game "three-lane endless runner with online races")
if(TARGET quindle-server AND TARGET quindle-rooms)
    quindle_man_page(quindle-server 8 servers "the game's score server")
    quindle_man_page(quindle-rooms 8 servers "the game's real-time room server")

    # The units name installed paths, so they are written when installing, for
    # the prefix installed to (a package's /usr, or --prefix), by InstallUnits.cmake.
    install(CODE "
        set(QUINDLE_UNIT_TEMPLATES \"${QUINDLE_DIST}/systemd/quindle-server.service.in;${QUINDLE_DIST}/systemd/quindle-rooms.service.in\")
        set(QUINDLE_CONFIG_FILES \"${QUINDLE_DIST}/config/quindle-server.json;${PROJECT_SOURCE_DIR}/server/rooms/quindle-rooms.json\")
        set(QUINDLE_UNIT_STAGING \"${PROJECT_BINARY_DIR}/units\")
        include(\"${PROJECT_SOURCE_DIR}/cmake/InstallUnits.cmake\")
        " COMPONENT servers)
    install(FILES ${PROJECT_SOURCE_DIR}/docs/OPERATING.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quindle-servers
            COMPONENT servers)
endif()
