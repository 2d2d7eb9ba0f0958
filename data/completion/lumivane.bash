# bash completion for lumivane and lumivane-cli. The commands and options are read from the
# program's own --help, so that they never drift from what it accepts.

# The options that `--help` lists for the program (and command) given.
_lumivane_options()
{
    "$@" --help 2>/dev/null | grep -oE -- '--[a-z][a-z-]*' | sort -u
}

_lumivane_cli()
{
    local cur prev words cword
    _init_completion || return

    local command="" i
    for ((i = 1; i < cword; i++)); do
        case "${words[i]}" in
            -*) ;;
            *) command="${words[i]}"; break ;;
        esac
    done

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "$(_lumivane_options "${words[0]}")" -- "$cur"))
        else
            local commands
            commands=$("${words[0]}" --help 2>/dev/null | awk '/^Commands:/ { listed = 1; next } listed && /^  [a-z]/ { print $1 }')
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return
    fi

    # After "--" every word is a path.
    for ((i = i + 1; i < cword; i++)); do
        [[ ${words[i]} == -- ]] && { _filedir; return; }
    done
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_lumivane_options "${words[0]}" "$command") --" -- "$cur"))
        return
    fi
    case "$command" in
        scan | developer) _filedir -d ;;
        *) _filedir ;;
    esac
} &&
    complete -F _lumivane_cli lumivane-cli

_lumivane()
{
    local cur prev words cword
    _init_completion || return
    if [[ $prev == --screenshots ]]; then
        _filedir -d
        return
    fi
    local i
    for ((i = 1; i < cword; i++)); do
        [[ ${words[i]} == -- ]] && { _filedir -d; return; }
    done
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_lumivane_options "${words[0]}") --" -- "$cur"))
        return
    fi
    _filedir -d
} &&
    complete -F _lumivane lumivane
