# The folders are fixed, because the game finds its files from its own place (platform/desktop/folders.cpp).
install(PROGRAMS $<TARGET_FILE:tilva> DESTINATION bin)
install(DIRECTORY ${TILVA_CONTENT}/ DESTINATION share/tilva)
install(FILES ${TILVA_CONTENT}/art/app/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME tilva.png)

# The entry names the program by its whole path: the prefix need not be on the PATH.
install(CODE "set(template [[${CMAKE_SOURCE_DIR}/packaging/tilva.desktop]])")
install(CODE [[
  get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
  configure_file("${template}" "$ENV{DESTDIR}${prefix}/share/applications/tilva.desktop" @ONLY)
]])
