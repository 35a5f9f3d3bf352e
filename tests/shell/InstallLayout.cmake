# Installs the build into a fresh prefix and checks the desktop integration: the program, its
# menu entry (opening files and folders) and its icon in the hicolor theme.
# cmake -DBUILD_DIR=... -DPREFIX=... -P InstallLayout.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(path bin/quillfern share/applications/quillfern.desktop share/icons/hicolor/scalable/apps/quillfern.svg
             share/icons/hicolor/48x48/apps/quillfern.png share/icons/hicolor/256x256/apps/quillfern.png)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
file(READ "${PREFIX}/bin/quillfern" magic LIMIT 4 HEX)
if(NOT magic STREQUAL "7f454c46")
  message(FATAL_ERROR "bin/quillfern is not a program")
endif()

file(STRINGS "${PREFIX}/share/applications/quillfern.desktop" entry)
foreach(line "[Desktop Entry]" "Type=Application" "Name=Quillfern" "Exec=quillfern %F" "Icon=quillfern")
  list(FIND entry "${line}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "desktop entry lacks: ${line}")
  endif()
endforeach()
list(FILTER entry INCLUDE REGEX "^MimeType=")
if(NOT entry MATCHES "inode/directory;" OR NOT entry MATCHES "application/octet-stream;")
  message(FATAL_ERROR "desktop entry does not open files and folders: ${entry}")
endif()
