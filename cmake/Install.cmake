# The programs look for the content in ../share/brambleroo from wherever they are installed.

install(TARGETS brambleroo arcade-server DESTINATION bin)
install(DIRECTORY content DESTINATION share/brambleroo)
install(FILES packaging/brambleroo.desktop DESTINATION share/applications)
install(FILES content/embedded/appIcon.png DESTINATION share/icons/hicolor/256x256/apps RENAME brambleroo.png)
install(FILES content/embedded/appIcon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME brambleroo.svg)
