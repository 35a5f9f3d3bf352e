#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of shell_tick_bench against each other in one run: the window's preview refresh with
# verdicts (BM_PreviewTick) and its apply and undo of 100,000 files (BM_ApplyAndUndo), the two
# builds in turn, ROUNDS times, alternating which goes first. Prints the median of each figure for
# both builds and the median of the ratios NEW/OLD, round by round. Where both builds have
# BM_ApplyAndUndoAgainstCommandLine, also each build's apply and undo against quillfern-cli on the
# same batch (the medians of its ratios window/command line).
# Usage: bench/shell/old-vs-new.sh OLD_BENCH NEW_BENCH [ROUNDS]
set -euo pipefail
old=$1
new=$2
rounds=${3:-5}
for program in "$old" "$new"; do
  [[ -x $program ]] || { echo "missing $program" >&2; exit 2; }
done
command -v jq >/dev/null || { echo "jq is needed" >&2; exit 2; }

export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=UTC
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

against_cli=1
for program in "$old" "$new"; do
  "$program" --benchmark_list_tests | grep -q '^BM_ApplyAndUndoAgainstCommandLine/' || against_cli=0
done
filter='^BM_PreviewTick/|^BM_ApplyAndUndo/'
((against_cli)) && filter+='|^BM_ApplyAndUndoAgainstCommandLine/'

# One run of a build: "refresh_ms apply_ms undo_ms [apply_ratio undo_ratio apply_gap undo_gap]".
one() {
  "$1" --benchmark_filter="$filter" --benchmark_format=json >"$work/out.json" 2>/dev/null
  jq -r '[(.benchmarks[] | select(.name | startswith("BM_PreviewTick/")) | .real_time),
          (.benchmarks[] | select(.name | startswith("BM_ApplyAndUndo/")) | .apply_ms, .undo_ms),
          (.benchmarks[] | select(.name | startswith("BM_ApplyAndUndoAgainstCommandLine/"))
             | .apply_ratio, .undo_ratio, .apply_gap_ms, .undo_gap_ms)]
         | @tsv' "$work/out.json"
}

for ((i = 0; i < rounds; i++)); do
  if ((i % 2)); then
    n=$(one "$new"); o=$(one "$old")
  else
    o=$(one "$old"); n=$(one "$new")
  fi
  echo "$o" >>"$work/old"
  echo "$n" >>"$work/new"
  echo "round $((i + 1)): old $o | new $n" >&2
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
printf '%-28s %10s %10s %12s\n' figure old_ms new_ms ratio_new/old
figures=("preview refresh (verdicts)" apply undo)
((against_cli)) && figures+=("apply / quillfern-cli" "undo / quillfern-cli" "apply gap" "undo gap")
col=1
for figure in "${figures[@]}"; do
  o=$(cut -f$col "$work/old" | median)
  n=$(cut -f$col "$work/new" | median)
  r=$(paste <(cut -f$col "$work/new") <(cut -f$col "$work/old") | awk '{ printf "%.4f\n", $1 / $2 }' | median)
  if ((col == 4 || col == 5)); then # ratios; the rest are milliseconds
    printf '%-28s %10.3f %10.3f %12.3f\n' "$figure" "$o" "$n" "$r"
  else
    printf '%-28s %10.1f %10.1f %12.3f\n' "$figure" "$o" "$n" "$r"
  fi
  col=$((col + 1))
done
