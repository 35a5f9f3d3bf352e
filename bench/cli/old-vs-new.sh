#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of quillfern-cli against each other in one run: each adds a prefix to every file of a
# folder of FILES files on /dev/shm (--apply) and then undoes it (--undo), the two builds in turn,
# each on a freshly filled folder with journals of its own. Prints the medians of CPU time (user +
# system) and wall-clock time of both, and the ratios NEW/OLD pair by pair.
# Usage: bench/cli/old-vs-new.sh OLD_CLI NEW_CLI [RUNS] [FILES]
set -euo pipefail
old=$1
new=$2
runs=${3:-7}
files=${4:-100000}
for program in "$old" "$new"; do
  [[ -x $program ]] || { echo "missing $program" >&2; exit 2; }
done

work=$(mktemp -d /dev/shm/quillfern-oldnew.XXXXXX)
trap 'rm -rf "$work"' EXIT

fill() {
  rm -rf "$work/d" "$work/state"
  mkdir "$work/d"
  (cd "$work/d" && seq -f 'photo %06g.jpg' 1 "$files" | tr '\n' '\0' | xargs -0 touch)
}

# "wall cpu" in milliseconds for one command run with the journals in $work/state.
timed() {
  local TIMEFORMAT='%R %U %S' t
  t=$( { time XDG_STATE_HOME="$work/state" "$@" >/dev/null; } 2>&1 )
  awk '{ printf "%d %d\n", $1 * 1000, ($2 + $3) * 1000 }' <<<"$t"
}

check() {
  local n
  n=$(find "$work/d" -maxdepth 1 -name "$1" | wc -l)
  [[ $n -eq $files ]] || { echo "only $n of $files files named $1 after $2" >&2; exit 1; }
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A figures
one() { # build label
  fill
  read -r w c <<<"$(timed "$1" --apply --scope 2 --tab 1 --set 'addBeforePref=x_' "$work/d")"
  check 'x_photo *' "$2 apply"
  figures[$2-apply-wall]+="$w " figures[$2-apply-cpu]+="$c "
  read -r w c <<<"$(timed "$1" --undo)"
  check 'photo *' "$2 undo"
  figures[$2-undo-wall]+="$w " figures[$2-undo-cpu]+="$c "
}

ratios=()
for ((i = 0; i < runs; i++)); do
  # Alternate which goes first, so that neither always meets a warmer or a busier machine.
  if ((i % 2)); then one "$new" new; one "$old" old; else one "$old" old; one "$new" new; fi
done

med() { tr ' ' '\n' <<<"${figures[$1]}" | grep -v '^$' | median; }
pairs() { # figure: the median of new/old run by run
  paste <(tr ' ' '\n' <<<"${figures[new-$1]}" | grep -v '^$') <(tr ' ' '\n' <<<"${figures[old-$1]}" | grep -v '^$') |
    awk '{ printf "%.4f\n", $1 / $2 }' | median
}
echo "files: $files, runs: $runs (medians, ms), load average: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-12s %8s %8s %10s\n' figure old new new/old
for f in apply-cpu apply-wall undo-cpu undo-wall; do
  printf '%-12s %8s %8s %10s\n' "$f" "$(med old-$f)" "$(med new-$f)" "$(pairs $f)"
done
