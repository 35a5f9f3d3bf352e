# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks the desktop integration: the programs, the
# menu entry (opening the files and folders handed to it, an opener of none), the icon in the
# hicolor theme, the AppStream description, the file managers' entries, the manual pages and the
# completion.
# cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -P InstallLayout.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(path bin/quillfern bin/quillfern-cli share/applications/${APP_ID}.desktop
             share/icons/hicolor/scalable/apps/quillfern.svg share/icons/hicolor/48x48/apps/quillfern.png
             share/icons/hicolor/256x256/apps/quillfern.png share/metainfo/${APP_ID}.metainfo.xml
             share/kio/servicemenus/${APP_ID}.desktop share/nemo/actions/${APP_ID}.nemo_action
             share/file-manager/actions/${APP_ID}.desktop share/bash-completion/completions/quillfern-cli
             share/doc/quillfern/copyright share/doc/quillfern/changelog.gz
             share/quillfern/translations/quillfern_de.qm share/quillfern/translations/quillfern_fr.qm)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
foreach(program quillfern quillfern-cli)
  file(READ "${PREFIX}/bin/${program}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    message(FATAL_ERROR "bin/${program} is not a program")
  endif()
endforeach()

# The installed programs find their translations beside them; English stays the default.
foreach(case "de;Aufruf: quillfern-cli" "fr;Utilisation : quillfern-cli" "xx;Usage: quillfern-cli")
  list(GET case 0 language)
  list(GET case 1 expected)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL= LC_MESSAGES= LANG= LANGUAGE=${language}
                          "${PREFIX}/bin/quillfern-cli" --help
                  OUTPUT_VARIABLE help RESULT_VARIABLE result)
  string(FIND "${help}" "${expected}" at)
  if(NOT result EQUAL 0 OR NOT at EQUAL 0)
    message(FATAL_ERROR "LANGUAGE=${language} quillfern-cli --help does not start with \"${expected}\"")
  endif()
endforeach()

file(STRINGS "${PREFIX}/share/applications/${APP_ID}.desktop" entry)
foreach(line "[Desktop Entry]" "Type=Application" "Name=Quillfern" "Exec=quillfern %F" "Icon=quillfern")
  list(FIND entry "${line}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "desktop entry lacks: ${line}")
  endif()
endforeach()
# A MIME type claimed by the entry could make Quillfern the default opener of folders or files.
list(FILTER entry INCLUDE REGEX "^MimeType=")
if(entry)
  message(FATAL_ERROR "desktop entry claims MIME types: ${entry}")
endif()
# Each file manager's entry lists the chosen items in the window.
foreach(hook kio/servicemenus/${APP_ID}.desktop nemo/actions/${APP_ID}.nemo_action
             file-manager/actions/${APP_ID}.desktop)
  file(STRINGS "${PREFIX}/share/${hook}" lines REGEX "^Exec=")
  if(NOT lines STREQUAL "Exec=quillfern %F")
    message(FATAL_ERROR "${hook}: ${lines}")
  endif()
endforeach()
