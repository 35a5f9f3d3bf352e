#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quillfern-cli --apply (a prefix on every file of one folder) and --undo of that batch against the
# plain C loop (cli_renameall_baseline: list the folder, one renameat2(RENAME_NOREPLACE) per file),
# in one run, the three in turn, at each size given. Prints per size the medians of wall-clock and
# CPU time (user + system), the ratios to the C loop, and the peak resident memory of each program
# in bytes per file.
#
# Usage: bench/cli/side-by-side.sh [BUILD_DIR] [ROOT] [SIZE:ROUNDS ...]
#   BUILD_DIR  holds quillfern-cli and the baseline (default build/bench)
#   ROOT       the folder the files (and the journals) go in: /dev/shm (the default) for tmpfs,
#              a folder on a disk to count what durability costs there
#   SIZE:ROUNDS  default 100000:5 1000000:3
set -euo pipefail
build=$(cd "${1:-build/bench}" && pwd)
root=${2:-/dev/shm}
shift $(($# < 2 ? $# : 2))
sizes=("$@")
((${#sizes[@]})) || sizes=(100000:5 1000000:3)
cli="$build/src/cli/quillfern-cli"
baseline="$build/bench/cli/cli_renameall_baseline"
for program in "$cli" "$baseline" /usr/bin/time; do
  [[ -x $program ]] || { echo "missing $program: build the targets quillfern-cli and cli_renameall_baseline" >&2; exit 2; }
done

work=$(mktemp -d "$root/quillfern-sbs.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_STATE_HOME="$work/state"

# Room for the files before they are made: on tmpfs each empty file costs memory (about 1 KiB with
# its directory entry), on a disk an inode; and the programs themselves need memory.
room() { # files
  local need_kb=$(($1 * 2)) avail_kb mem_kb
  avail_kb=$(df -Pk "$root" | awk 'NR == 2 { print $4 }')
  mem_kb=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo)
  ((avail_kb > need_kb)) || { echo "$root has ${avail_kb} KiB free, $need_kb needed for $1 files" >&2; exit 2; }
  ((mem_kb > need_kb)) || { echo "only ${mem_kb} KiB of memory available, $need_kb wanted for $1 files" >&2; exit 2; }
}

fill() { # files
  rm -rf "$work/d" "$work/state"
  mkdir "$work/d"
  (cd "$work/d" && seq -f 'photo %07g.jpg' 1 "$1" | tr '\n' '\0' | xargs -0 touch)
}

# "wall cpu peak_kib" for the command (wall and cpu in milliseconds).
timed() {
  local out="$work/time"
  /usr/bin/time -o "$out" -f '%e %U %S %M' "$@" >/dev/null
  awk '{ printf "%d %d %d\n", $1 * 1000, ($2 + $3) * 1000, $4 }' "$out"
}

check() { # pattern, files, what
  local n
  n=$(find "$work/d" -maxdepth 1 -name "$1" | wc -l)
  [[ $n -eq $2 ]] || { echo "only $n of $2 files named $1 after $3" >&2; exit 1; }
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A fig
note() { # name, "wall cpu peak"
  local w c m
  read -r w c m <<<"$2"
  fig[$1-wall]+="$w " fig[$1-cpu]+="$c " fig[$1-peak]+="$m "
}

loop_round() { # files
  note loop "$(timed "$baseline" x_ "$work/d")"
  check 'x_photo *' "$1" 'the C loop'
  "$baseline" -u x_ "$work/d" # back, untimed
  check 'photo *' "$1" 'putting the names back'
}

cli_round() { # files
  note apply "$(timed "$cli" --apply --scope 2 --tab 1 --set 'addBeforePref=x_' "$work/d")"
  check 'x_photo *' "$1" 'quillfern-cli --apply'
  sync -f "$work/d"
  note undo "$(timed "$cli" --undo)"
  check 'photo *' "$1" 'quillfern-cli --undo'
}

med() { tr ' ' '\n' <<<"${fig[$1]}" | grep -v '^$' | median; }

/usr/bin/time -o "$work/time" -f '%M' "$cli" --version >/dev/null
echo "quillfern-cli --version alone: peak $(($(cat "$work/time") / 1024)) MiB resident (counted in every figure below)"
echo "root $root ($(findmnt -no FSTYPE -T "$root" | head -1)), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
for size in "${sizes[@]}"; do
  files=${size%%:*}
  rounds=${size##*:}
  [[ $rounds != "$size" ]] || rounds=3
  room "$files"
  fill "$files"
  sync -f "$work/d"
  fig=()
  for ((i = 0; i < rounds; i++)); do
    # Which goes first alternates, so that neither always meets a warmer or a busier machine.
    if ((i % 2)); then cli_round "$files"; loop_round "$files"; else loop_round "$files"; cli_round "$files"; fi
    rm -rf "$work/state" # each apply's journal goes; the undo reads only the newest anyway
  done
  echo
  echo "$files files in one folder, $rounds rounds (medians)"
  printf '%-22s %9s %9s %10s %10s %14s\n' program 'wall ms' 'cpu ms' 'wall ratio' 'cpu ratio' 'peak B/file'
  lw=$(med loop-wall) lc=$(med loop-cpu)
  for p in loop apply undo; do
    w=$(med $p-wall) c=$(med $p-cpu) m=$(med $p-peak)
    label=$p
    [[ $p == loop ]] && label='C loop (floor)'
    [[ $p == apply ]] && label='quillfern-cli --apply'
    [[ $p == undo ]] && label='quillfern-cli --undo'
    awk -v l="$label" -v w="$w" -v c="$c" -v lw="$lw" -v lc="$lc" -v m="$m" -v n="$files" \
      'BEGIN { printf "%-22s %9d %9d %10.2f %10.2f %14.0f\n", l, w, c, w / (lw ? lw : 1), c / (lc ? lc : 1), m * 1024 / n }'
  done
done
