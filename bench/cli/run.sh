#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quillfern-cli adding a prefix to every file of one folder of 100,000 files on /dev/shm (its batch
# planned, checked and journaled), against a plain C program doing the same renames, in the same
# run; then quillfern-cli --undo of that batch. Prints the medians and their ratio.
# Usage: bench/cli/run.sh [BUILD_DIR] [RUNS]   (BUILD_DIR holds quillfern-cli and the baseline)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
files=100000
cli="$build/src/cli/quillfern-cli"
baseline="$build/bench/cli/cli_renameall_baseline"
for program in "$cli" "$baseline"; do
  [[ -x $program ]] || { echo "missing $program: build the targets quillfern-cli and cli_renameall_baseline" >&2; exit 2; }
done

work=$(mktemp -d /dev/shm/quillfern-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
# The journals go with the files, into RAM, and are not kept.
export XDG_STATE_HOME="$work/state"

fill() {
  rm -rf "$work/d"
  mkdir "$work/d"
  (cd "$work/d" && seq -f 'photo %06g.jpg' 1 "$files" | tr '\n' '\0' | xargs -0 touch)
}

# "wall cpu" in milliseconds (cpu = user + system) for the command; the renamed folder must then
# hold exactly the prefixed names. CPU time is the steadier figure on a machine shared with others.
timed() {
  fill
  local TIMEFORMAT='%R %U %S' t
  t=$( { time "$@" >/dev/null; } 2>&1 )
  local renamed
  renamed=$(find "$work/d" -maxdepth 1 -name 'x_photo *' | wc -l)
  [[ $renamed -eq $files ]] || { echo "only $renamed of $files files renamed by $1" >&2; exit 1; }
  awk '{ printf "%d %d\n", $1 * 1000, ($2 + $3) * 1000 }' <<<"$t"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The undo of the batch just made: every file back under its old name.
timed_undo() {
  local TIMEFORMAT='%R %U %S' t
  t=$( { time "$cli" --undo >/dev/null; } 2>&1 )
  local back
  back=$(find "$work/d" -maxdepth 1 -name 'photo *' | wc -l)
  [[ $back -eq $files ]] || { echo "only $back of $files files back after --undo" >&2; exit 1; }
  awk '{ printf "%d %d\n", $1 * 1000, ($2 + $3) * 1000 }' <<<"$t"
}

cli_wall=() cli_cpu=() base_wall=() base_cpu=() undo_wall=() undo_cpu=()
for ((i = 0; i < runs; i++)); do
  t=$(timed "$cli" --apply --scope 2 --tab 1 --set 'addBeforePref=x_' "$work/d")
  read -r w c <<<"$t"
  cli_wall+=("$w") cli_cpu+=("$c")
  t=$(timed_undo)
  read -r w c <<<"$t"
  undo_wall+=("$w") undo_cpu+=("$c")
  t=$(timed "$baseline" x_ "$work/d")
  read -r w c <<<"$t"
  base_wall+=("$w") base_cpu+=("$c")
done

report() { # label, times of quillfern-cli, times of the baseline
  local a b
  a=$(tr ' ' '\n' <<<"$2" | median)
  b=$(tr ' ' '\n' <<<"$3" | median)
  printf '%-5s quillfern-cli %6s ms   C baseline %6s ms   ratio %s\n' "$1" "$a" "$b" \
    "$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", a / b }')"
}
echo "$files files in one folder on /dev/shm, prefix added, $runs runs each (medians)"
report wall "${cli_wall[*]}" "${base_wall[*]}"
report cpu "${cli_cpu[*]}" "${base_cpu[*]}"
echo "quillfern-cli --undo of the batch: wall $(tr ' ' '\n' <<<"${undo_wall[*]}" | median) ms," \
  "cpu $(tr ' ' '\n' <<<"${undo_cpu[*]}" | median) ms"
