#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --names-from against a rule making the same batch: N files in a folder (in RAM where /dev/shm is),
# renamed with the prefix "x_" by --prefix, then by a list of the same new names (--names-from),
# each undone after, in turn RUNS times; prints the medians and their ratio. Both under --scope 2,
# the folder's contents.
#   bench/cli/names-from.sh BUILD_DIR [N] [RUNS]        (default 100000 3)
set -euo pipefail
build=$1
count=${2:-100000}
runs=${3:-3}
cli=$build/src/cli/quillfern-cli
base=$(mktemp -d "$( [ -d /dev/shm ] && echo /dev/shm || echo /tmp )/qf-names-bench-XXXXXX")
trap 'rm -rf "$base"' EXIT
export XDG_STATE_HOME=$base/state
mkdir -p "$base/files"
(cd "$base/files" && seq -f 'Holiday photo %06g.jpg' 1 "$count" | xargs touch)
"$cli" --print-names --scope 2 "$base/files" | sed 's/^/x_/' > "$base/list"

ms() { local start end; start=$(date +%s%N); "$@" >/dev/null; end=$(date +%s%N); echo $(((end - start) / 1000000)); }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

rule=() names=()
for ((i = 0; i < runs; i++)); do
  rule+=("$(ms "$cli" --apply --scope 2 --prefix x_ "$base/files")")
  "$cli" --undo >/dev/null
  names+=("$(ms "$cli" --apply --scope 2 --names-from "$base/list" "$base/files")")
  "$cli" --undo >/dev/null
done
r=$(printf '%s\n' "${rule[@]}" | median)
n=$(printf '%s\n' "${names[@]}" | median)
echo "$count files, medians of $runs runs: rule ${r} ms, --names-from ${n} ms, ratio $(awk -v a="$n" -v b="$r" 'BEGIN {printf "%.2f", a / b}') (goal <= 1.1)"
echo "rule runs: ${rule[*]}; --names-from runs: ${names[*]}"
