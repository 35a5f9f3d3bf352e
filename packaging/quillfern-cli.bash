# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for quillfern-cli                                 -*- shell-script -*-
#
# The options and the settings fields are read from the program's own --help, and the words some
# options take from its --words, so they are always those of the quillfern-cli in use.

_comp_quillfern_cli()
{
    local cur prev words cword split
    # -s: "--set=FIELD" is read as --set followed by FIELD.
    _init_completion -s || return

    # After "--" every word is a path.
    local i
    for ((i = 1; i < cword; i++)); do
        if [[ ${words[i]} == -- ]]; then
            _filedir
            return
        fi
    done

    local help
    help=$("${words[0]}" --help 2>/dev/null)

    # The presets' names, one a line; a name may hold spaces, so each is offered quoted.
    if [[ $prev == --preset ]]; then
        local name
        COMPREPLY=()
        while IFS= read -r name; do
            [[ $name == "$cur"* ]] && COMPREPLY+=("$(printf '%q' "$name")")
        done < <("${words[0]}" --words --preset 2>/dev/null)
        return
    fi

    # The words of an option that takes one of a fixed list (--tab, --sort, --case-name …), from
    # the program's own table.
    local fixed
    fixed=$("${words[0]}" --words "$prev" 2>/dev/null)
    if [[ -n $fixed ]]; then
        COMPREPLY=($(compgen -W "$fixed" -- "$cur"))
        return
    fi

    case $prev in
        --set)
            local fields
            # The names in the paragraph "Fields:", all of them in camelCase.
            fields=$(sed -n '/^Fields:/,/^$/p' <<<"$help" | grep -oE '\b[a-z]+[A-Z][A-Za-z]*\b')
            compopt -o nospace
            COMPREPLY=($(compgen -W "$fields" -S = -- "$cur"))
            return
            ;;
        --settings | --rules | --names-from | --pairs)
            _filedir
            return
            ;;
    esac

    # Every option of --help: "  -f, --find TEXT   …" or "  --apply   …"; a word in capitals
    # after the name is the value it takes.
    local line options="" valued=" "
    local re='^  (-[[:alnum:]], )?(--[[:alnum:]-]+)( ([^ ]+))?'
    while IFS= read -r line; do
        [[ $line =~ $re ]] || continue
        [[ "$options " == *" ${BASH_REMATCH[2]} "* ]] || options+=" ${BASH_REMATCH[2]}"
        [[ -n ${BASH_REMATCH[4]} ]] && valued+="${BASH_REMATCH[2]} "
    done <<<"$help"

    # A value of the user's own (a text to find, a number): nothing to offer.
    [[ $valued == *" $prev "* ]] && return

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    _filedir
} &&
    complete -F _comp_quillfern_cli quillfern-cli

# ex: filetype=sh
