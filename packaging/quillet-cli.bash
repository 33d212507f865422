# bash completion for quillet-cli: options, the four methods (as METHOD and
# after -m/--method), the three RFC 2243 can re-initialise to (after
# --new-method), the "ext" marker after a seed, "run" with its options and
# the command it runs, and "book" with its commands, their options, a file to
# import and a method to forget.

# Prints m, i or n when WORD leaves that option waiting for the next word as its
# value: --method (m), --new-method (i), --number, --new-count, --new-seed (n), or
# a cluster of short options ending in -m or -n.
_quillet_cli_wants_value()
{
    case $1 in
        --method) echo m ;;
        --new-method) echo i ;;
        --number | --new-count | --new-seed) echo n ;;
        --*) ;;
        -?*)
            local rest=${1#-}
            while [[ $rest ]]; do
                case ${rest:0:1} in
                    m | n)
                        # -m3, -xn5: the rest of the word is the value.
                        [[ ${rest:1} ]] || echo "${rest:0:1}"
                        return
                        ;;
                esac
                rest=${rest:1}
            done
            ;;
    esac
}

# After "run": its own options, then the command line as bash completes any other.
_quillet_cli_run()
{
    local i
    for ((i = 2; i < cword; i++)); do
        case ${words[i]} in
            --)
                _command_offset $((i + 1))
                return
                ;;
            --key | --host) ((i++)) ;;
            -*) ;;
            *)
                _command_offset $i
                return
                ;;
        esac
    done
    case $prev in
        --key | --host) return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "--key --host --no-dialog --no-book --sha1-rfc-order -h --help --" -- "$cur"))
    else
        _command_offset $cword
    fi
}

# After "book": a command, then its options; import takes a file, forget a method.
_quillet_cli_book()
{
    local i command= operands=0 options=1
    for ((i = 2; i < cword; i++)); do
        if [[ -z $command ]]; then
            command=${words[i]}
        elif ((options)) && [[ ${words[i]} == -- ]]; then
            options=0
        elif ! ((options)) || [[ ${words[i]} != -?* ]]; then
            ((operands++))
        fi
    done
    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "-h --help" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "list export import forget" -- "$cur"))
        fi
        return
    fi
    local own=
    case $command in
        export) own="--qr --with-hosts --with-checks" ;;
        import) own="--yes --" ;;
        forget) own="--" ;;
        list) ;;
        *) return ;;
    esac
    if ((options)) && [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$own -h --help" -- "$cur"))
        return
    fi
    case $command in
        import) ((operands == 0)) && _filedir ;;
        forget) ((operands == 0)) && COMPREPLY=($(compgen -W "otp-md4 otp-md5 otp-sha1 otp-rmd160" -- "$cur")) ;;
    esac
}

_quillet_cli()
{
    local cur prev words cword split
    _init_completion -s || return

    if ((cword > 1)) && [[ ${words[1]} == run ]]; then
        _quillet_cli_run
        return
    fi
    if ((cword > 1)) && [[ ${words[1]} == book ]]; then
        _quillet_cli_book
        return
    fi

    local methods="otp-md4 otp-md5 otp-sha1 otp-rmd160"
    case $(_quillet_cli_wants_value "$prev") in
        m)
            COMPREPLY=($(compgen -W "$methods" -- "$cur"))
            return
            ;;
        i)
            COMPREPLY=($(compgen -W "otp-md4 otp-md5 otp-sha1" -- "$cur"))
            return
            ;;
        n) return ;;
    esac
    [[ $split == true ]] && return

    # Where the challenge stands: an optional METHOD, then COUNT and SEED.
    local i word options=1 positional=0 method=0
    for ((i = 1; i < cword; i++)); do
        word=${words[i]}
        if ((options)) && [[ $word == -- ]]; then
            options=0
        elif ((options)) && [[ $word == -?* ]]; then
            [[ $(_quillet_cli_wants_value "$word") ]] && ((i++))
        elif ((positional == 0)) && [[ " $methods s/key " == *" $word "* ]]; then
            method=1
            positional=1
        else
            ((positional++))
        fi
    done

    if ((options)) && [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "-m --method -x --hex -e --extended -n --number -q --quiet
            --sha1-rfc-order --force --no-book --init --new-method --new-count --new-seed -h --help --version --" \
            -- "$cur"))
        return
    fi
    case $((positional - method)) in
        0)
            # "run" and "book" only as the very first word.
            local first=
            ((cword == 1)) && first="run book"
            ((method)) || COMPREPLY=($(compgen -W "$methods $first" -- "$cur"))
            ;;
        2) COMPREPLY=($(compgen -W "ext" -- "$cur")) ;;
    esac
} &&
    complete -F _quillet_cli quillet-cli
