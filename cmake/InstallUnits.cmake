# Run by `cmake --install` (see Install.cmake): writes the servers' systemd
# units for the prefix being installed to and installs them and the example
# settings. The prefix /usr is a system package's: its settings go to /etc and
# its units where Debian keeps packaged units.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(QUINDLE_CONFIG_DIR /etc/quindle)
    set(unit_dir /lib/systemd/system)
else()
    set(QUINDLE_CONFIG_DIR ${CMAKE_INSTALL_PREFIX}/etc/quindle)
    set(unit_dir ${CMAKE_INSTALL_PREFIX}/lib/systemd/system)
endif()
set(QUINDLE_BINDIR ${CMAKE_INSTALL_PREFIX}/bin)
foreach(template ${QUINDLE_UNIT_TEMPLATES})
    get_filename_component(unit ${template} NAME_WLE)
    configure_file(${template} ${QUINDLE_UNIT_STAGING}/${unit} @ONLY)
    file(INSTALL DESTINATION ${unit_dir} TYPE FILE FILES ${QUINDLE_UNIT_STAGING}/${unit})
endforeach()
file(INSTALL DESTINATION ${QUINDLE_CONFIG_DIR} TYPE FILE FILES ${QUINDLE_CONFIG_FILES})
