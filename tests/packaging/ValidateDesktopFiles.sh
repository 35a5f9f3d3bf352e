#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the AppStream description as the desktop's own validators see them.
#   ValidateDesktopFiles.sh desktop DESKTOP-FILE
#   ValidateDesktopFiles.sh appstream BUILD-DIR WORK-DIR   (installs the build into WORK-DIR first)
set -euo pipefail
case $1 in
  desktop)
    # Errors fail the validator; warnings and hints are printed, and count as failures here too.
    out=$(desktop-file-validate "$2")
    [[ -z $out ]] || { echo "$out"; exit 1; }
    echo "desktop-file-validate: no complaint"
    ;;
  appstream)
    build=$2 work=$3
    rm -rf "$work"
    cmake --install "$build" --prefix "$work/usr" >/dev/null
    appstreamcli validate --no-net "$work"/usr/share/metainfo/*.metainfo.xml
    # The launchable must name the installed desktop entry, which is checked too.
    appstreamcli validate-tree --no-net "$work"
    ;;
esac
