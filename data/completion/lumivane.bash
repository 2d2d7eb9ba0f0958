# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for lumivane and lumivane-cli. The commands, their options, the values the
# options take and the arguments are read from the program's own --help, so that they never
# drift from what it accepts.

# The --help text of the program (and command) given, in English whatever the desktop's
# language, since the words that are read from it ("Usage:", "Commands:") are English.
_lumivane_help()
{
    LANGUAGE= LC_ALL=C.UTF-8 "$@" --help 2>/dev/null
}

# The long options of a help text (on standard input): those its option column lists.
_lumivane_options()
{
    grep -oE -- '^  (-[[:alnum:]], )?--[a-z][a-z0-9-]*' | grep -oE -- '--[a-z][a-z0-9-]*'
}

# The name of the value that option $1 takes ("N" for "--depth <N>") in a help text (on
# standard input); nothing when it takes none.
_lumivane_value_name()
{
    grep -oE -- "^  (-[[:alnum:]], )?$1 <[^>]+>" | sed -E 's/.*<([^>]+)>$/\1/'
}

# The name of the arguments a help text (on standard input) takes ("FOLDER" for
# "Usage: lumivane-cli scan [options] FOLDER", "PATH" for "PATH...").
_lumivane_argument_name()
{
    sed -nE '1s/^Usage: .*\[options\] \[?([A-Z]+).*/\1/p'
}

# Completes the current word as a value or an argument named $1: a number, a folder or any path.
_lumivane_complete_named()
{
    case "$1" in
        N) COMPREPLY=($(compgen -W "0 1 2 3 4 5 6 7 8 9" -- "$cur")) ;;
        DIR | FOLDER) _filedir -d ;;
        FILE | PATH) _filedir ;;
        *) COMPREPLY=() ;;
    esac
}

# Completes the current word, the words from index $1 on being the command's options and
# arguments and $help its help text: an option's value, an option, or an argument.
_lumivane_complete_after()
{
    local first="$1" i
    # After "--" every word is an argument.
    for ((i = first; i < cword; i++)); do
        if [[ ${words[i]} == -- ]]; then
            _lumivane_complete_named "$(_lumivane_argument_name <<<"$help")"
            return
        fi
    done
    if [[ $prev == --* ]]; then
        local value
        value=$(_lumivane_value_name "$prev" <<<"$help")
        if [[ -n $value ]]; then
            _lumivane_complete_named "$value"
            return
        fi
    fi
    [[ -n ${split-} && $split == true ]] && return
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_lumivane_options <<<"$help") --" -- "$cur"))
        return
    fi
    _lumivane_complete_named "$(_lumivane_argument_name <<<"$help")"
}

_lumivane_cli()
{
    local cur prev words cword split
    _init_completion -s || return

    # The command is the first word that is not an option (the program's own options take no value).
    local command="" i
    for ((i = 1; i < cword; i++)); do
        case "${words[i]}" in
            -*) ;;
            *) command="${words[i]}"; break ;;
        esac
    done

    local help
    if [[ -z $command ]]; then
        help=$(_lumivane_help "${words[0]}")
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "$(_lumivane_options <<<"$help")" -- "$cur"))
        else
            local commands
            commands=$(awk '/^Commands:/ { listed = 1; next } listed && /^  [a-z]/ { print $1 }' <<<"$help")
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return
    fi
    help=$(_lumivane_help "${words[0]}" "$command")
    _lumivane_complete_after $((i + 1))
} &&
    complete -F _lumivane_cli lumivane-cli

_lumivane()
{
    local cur prev words cword split
    _init_completion -s || return
    local help
    help=$(_lumivane_help "${words[0]}")
    _lumivane_complete_after 1
} &&
    complete -F _lumivane lumivane
