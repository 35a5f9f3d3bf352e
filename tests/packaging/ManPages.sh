#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages render without a warning from man (as lintian runs it) and hold what a reader
# looks for: every option and field of --help, the exit status, the files and the examples.
#   ManPages.sh MAN-DIR FOLDER-OF-quillfern-cli
set -euo pipefail
mandir=$1 bindir=$2
if [[ ! -e $mandir/quillfern-cli.1.gz ]]; then
  echo "SKIPPED: the manual pages were not built (apt-get install help2man, or run scripts/install-deps, then configure again)"
  exit 77
fi
failed=0
for page in "$mandir"/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || { echo "$page: $warnings"; failed=1; }
done

text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$mandir/quillfern-cli.1.gz" 2>/dev/null)
help=$("$bindir/quillfern-cli" --help)
mapfile -t wanted < <(
  printf '%s\n' NAME SYNOPSIS DESCRIPTION "EXIT STATUS" FILES EXAMPLES "SEE ALSO" \
    "Quillfern Preferences" ".local/state/quillfern/" "quillfern-cli --find IMG_"
  grep -oE '^  (-[[:alnum:]], )?--[[:alnum:]-]+' <<<"$help" | grep -oE -- '--[[:alnum:]-]+$'
  sed -n '/^Fields:/,/^$/p' <<<"$help" | grep -oE '\b[a-z]+[A-Z][A-Za-z]*\b')
for w in "${wanted[@]}"; do
  grep -qF -- "$w" <<<"$text" || { echo "quillfern-cli(1) lacks: $w"; failed=1; }
done
# Text that did not survive a change of encoding on its way into the page.
! grep -qF '???' <<<"$text" || { echo "quillfern-cli(1) holds ??? where a character was"; failed=1; }
# A build without the window (the sanitizer build) has no page for it.
if [[ -e $mandir/quillfern.1.gz ]]; then
  window=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$mandir/quillfern.1.gz" 2>/dev/null)
  for w in NAME SYNOPSIS --help --version FILES "Quillfern Preferences"; do
    grep -qF -- "$w" <<<"$window" || { echo "quillfern(1) lacks: $w"; failed=1; }
  done
fi
((failed == 0)) && echo "both pages render cleanly and hold what they should"
exit $failed
