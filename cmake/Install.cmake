# The game finds its resources at ../share/zovav from its own file, so an installation can be moved as a whole.
install(TARGETS zovav RUNTIME DESTINATION bin)
install(DIRECTORY ${ZOVAV_RESOURCE_DIR}/ DESTINATION share/zovav PATTERN .cache EXCLUDE PATTERN icon.png EXCLUDE)
install(FILES ${ZOVAV_RESOURCE_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME zovav.png)
install(FILES ${PROJECT_SOURCE_DIR}/docs/licences.md DESTINATION share/doc/zovav)

# Filled in while installing, because --prefix can still change the program's path then.
install(CODE "configure_file([[${CMAKE_CURRENT_LIST_DIR}/zovav.desktop.in]] [[${PROJECT_BINARY_DIR}/zovav.desktop]] @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/zovav.desktop DESTINATION share/applications)
