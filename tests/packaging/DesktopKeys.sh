#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keys the desktop files must keep, each in its group: the file-manager actions offer themselves on
# local files only (elsewhere the program would be handed temporary copies), and the desktop entry
# names the window's class so that docks match the window to its launcher.
#   DesktopKeys.sh RESOURCES-DIR
set -euo pipefail
cd "$1"
status=0
while IFS='|' read -r file group line; do
  # The key's line, taken from its own group only.
  if ! awk -v group="[$group]" -v line="$line" '
         /^\[/ { inside = ($0 == group) }
         inside && $0 == line { found = 1 }
         END { exit !found }' "$file"; then
    echo "$file: no \"$line\" in [$group]"
    status=1
  fi
done <<'TABLE'
io.quillfern.quillfern.desktop|Desktop Entry|StartupWMClass=Quillfern
file-manager/kde-servicemenu.desktop|Desktop Entry|X-KDE-Protocols=file
file-manager/fm-action.desktop|X-Action-Profile items|Schemes=file;
TABLE
[[ $status == 0 ]] && echo "desktop keys: all present"
exit $status
