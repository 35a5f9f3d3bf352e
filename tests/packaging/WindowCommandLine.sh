#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quillfern --help and --version answer without a window: no display is reachable here, so a
# program that tried to open one would fail instead of printing.
#   WindowCommandLine.sh PATH-TO-quillfern VERSION
set -euo pipefail
program=$1 version=$2
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)

help=$("${nodisplay[@]}" "$program" --help)
[[ $help == "Usage: quillfern [OPTION]... [FILE|FOLDER]..."* ]] || { echo "unexpected --help: $help"; exit 1; }
[[ $help == *"--version"* ]] || { echo "--help does not list --version"; exit 1; }

out=$("${nodisplay[@]}" "$program" --version)
[[ $out == "quillfern $version" ]] || { echo "unexpected --version: $out"; exit 1; }

# Anywhere before "--", and whatever else is named.
out=$("${nodisplay[@]}" "$program" some-file --version)
[[ $out == "quillfern $version" ]] || { echo "--version after an item: $out"; exit 1; }
echo "ok"
