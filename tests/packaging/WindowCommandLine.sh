#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quillfern --help and --version answer without a window: no display is reachable here, so a
# program that tried to open one would fail instead of printing. Then the probe, which starts Qt
# from its command line as quillfern does: Qt's options count before "--" only.
#   WindowCommandLine.sh PATH-TO-quillfern VERSION PATH-TO-window-arguments-probe
set -euo pipefail
program=$1 version=$2 probe=$3
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)

help=$("${nodisplay[@]}" "$program" --help)
[[ $help == "Usage: quillfern [OPTION]... [FILE|FOLDER]..."* ]] || { echo "unexpected --help: $help"; exit 1; }
[[ $help == *"--version"* ]] || { echo "--help does not list --version"; exit 1; }

out=$("${nodisplay[@]}" "$program" --version)
[[ $out == "quillfern $version" ]] || { echo "unexpected --version: $out"; exit 1; }

# Anywhere before "--", and whatever else is named.
out=$("${nodisplay[@]}" "$program" some-file --version)
[[ $out == "quillfern $version" ]] || { echo "--version after an item: $out"; exit 1; }

# Arguments | the layout direction, then the items, space-separated.
while IFS='|' read -r args expected; do
  read -ra argv <<<"$args"
  got=$(QT_QPA_PLATFORM=offscreen "$probe" "${argv[@]}" | paste -sd' ')
  [[ $got == "$expected" ]] || { echo "probe $args: got \"$got\", expected \"$expected\""; exit 1; }
done <<'TABLE'
-reverse a.txt|rtl a.txt
-- -reverse -dash.txt|ltr -reverse -dash.txt
a.txt -- -style Fusion --|ltr a.txt -style Fusion --
-reverse -- --|rtl --
TABLE
echo "ok"
