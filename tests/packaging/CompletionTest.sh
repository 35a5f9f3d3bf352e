#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of quillfern-cli, run in bash as Tab would run it.
#   CompletionTest.sh COMPLETION-FILE FOLDER-OF-quillfern-cli
set -uo pipefail
completion=$(realpath "$1") bindir=$(realpath "$2")
framework=/usr/share/bash-completion/bash_completion
if [[ ! -r $framework ]]; then
  echo "SKIPPED: bash-completion is not installed (apt-get install bash-completion, or run scripts/install-deps)"
  exit 77
fi
# shellcheck source=/dev/null
source "$framework"
# shellcheck source=/dev/null
source "$completion"
export PATH="$bindir:$PATH"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir photos
touch photos/a.jpg "Quillfern Preferences" -- --sfile

failures=0
# Only readline can take options for the reply; outside a real Tab press there is none to take them.
compopt() { :; }
# offered WORD... : what Tab offers for the last word, one per line, sorted.
offered() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _comp_quillfern_cli "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort
}
# expect DESCRIPTION WANTED-LINES -- WORD... : every wanted line is offered ("" wants nothing at all).
expect() {
  local what=$1 wanted=$2
  shift 3
  local got
  got=$(offered "$@")
  if [[ -z $wanted ]]; then
    [[ -z $got ]] && return
  else
    local line missing=0
    while IFS= read -r line; do
      grep -qxF -- "$line" <<<"$got" || missing=1
    done <<<"$wanted"
    ((missing == 0)) && return
  fi
  echo "FAILED: $what: for [$*] wanted [${wanted//$'\n'/ }], got [${got//$'\n'/ }]"
  failures=$((failures + 1))
}

[[ $(complete -p quillfern-cli) == *_comp_quillfern_cli* ]] || { echo "FAILED: not registered"; failures=1; }

every_option=$(quillfern-cli --help | grep -oE '^  (-[[:alnum:]], )?--[[:alnum:]-]+' | grep -oE -- '--[[:alnum:]-]+$')
expect "every option of --help" "$every_option" -- quillfern-cli -
expect "options by prefix" $'--find\n--first' -- quillfern-cli --fi
expect "short and field forms" $'--contents\n--contents-only\n--set\n--settings\n--verbose\n--null' -- quillfern-cli --
expect "field names with =" 'nameCasePref=' -- quillfern-cli --set name
fields=$(quillfern-cli --help | sed -n '/^Fields:/,/^$/p' | grep -oE '\b[a-z]+[A-Z][A-Za-z]*\b')
(($(wc -l <<<"$fields") >= 37)) || { echo "FAILED: only these fields in --help: $fields"; failures=$((failures + 1)); }
expect "every field" "$(sed 's/$/=/' <<<"$fields")" -- quillfern-cli --set ''
expect "no words of the fields' paragraph but fields" '' -- quillfern-cli --set wit
expect "sort keys" 'modified' -- quillfern-cli --sort m
expect "natural sort key" $'name\nnatural' -- quillfern-cli --sort n
expect "tab names and numbers" $'prefix-suffix' -- quillfern-cli --tab p
expect "tab numbers" $'0\n5' -- quillfern-cli --tab ''
expect "case words" $'title\ninitial' -- quillfern-cli --case-name ''
expect "no Title Caps for extensions" '' -- quillfern-cli --case-ext t
expect "a free value gets nothing" '' -- quillfern-cli --find ''
expect "paths" 'photos' -- quillfern-cli --apply pho
expect "paths after a value" 'photos' -- quillfern-cli --prefix x pho
expect "settings file" 'Quillfern Preferences' -- quillfern-cli --settings Qu
expect "after -- only paths" '--sfile' -- quillfern-cli -- --s

# Presets by name, quoted where the name holds a space; a rules file by its path.
mkdir -p config/quillfern/rules
touch "config/quillfern/rules/Camera import.qfrules" config/quillfern/rules/Daily.qfrules camera.qfrules
export XDG_CONFIG_HOME=$work/config
expect "preset names" 'Camera\ import' -- quillfern-cli --preset Ca
expect "every preset" $'Camera\\ import\nDaily' -- quillfern-cli --then --preset ''
expect "rules files" 'camera.qfrules' -- quillfern-cli --rules cam
expect "a list of names" 'camera.qfrules' -- quillfern-cli --names-from cam
expect "a file of pairs" 'camera.qfrules' -- quillfern-cli --apply --pairs cam
expect "rules after --then" $'--then\n--rules\n--preset' -- quillfern-cli --suffix x --then --

# The journal's commands take no value: paths follow them.
expect "journal commands" $'--undo\n--redo\n--finish\n--history' -- quillfern-cli --
expect "a journal command takes no value" 'photos' -- quillfern-cli --undo pho

if ((failures)); then
  echo "$failures completion checks failed"
  exit 1
fi
echo "all completion checks passed"
