#!/usr/bin/env bash
# The installed bash completion of quillet-cli, asked as bash asks it: each row
# is a command line with the cursor at its end, and the words it must offer.
#   completion_test.sh COMPLETION_FILE BASH_COMPLETION_SCRIPT
set -u
export LC_ALL=C
completion=$1
framework=$2
if [[ ! -r $framework ]]; then
    echo "check skipped: bash-completion is not installed"
    exit 0
fi
# shellcheck disable=SC1090
source "$framework"
# shellcheck disable=SC1090
source "$completion"

methods="otp-md4 otp-md5 otp-rmd160 otp-sha1"
# A file to import, by its name.
bookdir=$(mktemp -d)
trap 'rm -rf "$bookdir"' EXIT
touch "$bookdir/lines.txt"
options="-- --extended --force --help --hex --init --method --new-count --new-method --new-seed --no-book --number
    --quiet --sha1-rfc-order --version -e -h -m -n -q -x"
run_options="-- --help --host --key --no-book --no-dialog --sha1-rfc-order -h"
cases=(
    "quillet-cli |book $methods run"
    "quillet-cli ru|run"
    "quillet-cli bo|book"
    "quillet-cli book |export forget import list"
    "quillet-cli book -|--help -h"
    "quillet-cli book e|export"
    "quillet-cli book export -|--help --qr --with-checks --with-hosts -h"
    "quillet-cli book export --qr --with-|--with-checks --with-hosts"
    "quillet-cli book export |"
    "quillet-cli book import -|-- --help --yes -h"
    "quillet-cli book import --yes $bookdir/l|$bookdir/lines.txt"
    "quillet-cli book import $bookdir/lines.txt |"
    "quillet-cli book list -|--help -h"
    "quillet-cli book forget |$methods"
    "quillet-cli book forget otp-s|otp-sha1"
    "quillet-cli book forget otp-md5 |"
    "quillet-cli book forget -- otp-r|otp-rmd160"
    "quillet-cli run -|$run_options"
    "quillet-cli run --no|--no-book --no-dialog"
    "quillet-cli run --key |"
    "quillet-cli run --host router1 --k|--key"
    "quillet-cli otp-s|otp-sha1"
    "quillet-cli -|$options"
    "quillet-cli --he|--help --hex"
    "quillet-cli --no|--no-book"
    "quillet-cli -m |$methods"
    "quillet-cli --method otp-m|otp-md4 otp-md5"
    "quillet-cli --method=otp-r|otp-rmd160"
    "quillet-cli -xm |$methods"
    "quillet-cli -n |"
    "quillet-cli -n 3 |$methods"
    "quillet-cli otp-md5 |"
    "quillet-cli otp-md5 99 |"
    "quillet-cli otp-md5 99 TeSt |ext"
    "quillet-cli 99 TeSt |ext"
    "quillet-cli -x -n 3 otp-sha1 42 ke1234 e|ext"
    "quillet-cli -n3 --method otp-md4 7 seed |ext"
    "quillet-cli otp-md5 99 TeSt ext |"
    "quillet-cli -- -|"
    "quillet-cli --init --new-method |otp-md4 otp-md5 otp-sha1"
    "quillet-cli --init --new-method=otp-s|otp-sha1"
    "quillet-cli --init --new-seed |"
    "quillet-cli --init --new-count 99 |$methods"
    "quillet-cli --init --new-seed ab12 otp-md5 99 TeSt |ext"
    "quillet-cli s/key 99 TeSt |ext"
)

# Splits LINE into COMP_WORDS as bash does, "=" being a word of its own.
complete_line()
{
    local line=$1 word
    COMP_WORDS=()
    for word in $line; do
        if [[ $word == *=* ]]; then
            COMP_WORDS+=("${word%%=*}" "=" "${word#*=}")
        else
            COMP_WORDS+=("$word")
        fi
    done
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _quillet_cli quillet-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | xargs
}

failed=0
for row in "${cases[@]}"; do
    line=${row%|*}
    expected=$(xargs <<<"${row##*|}")
    got=$(complete_line "$line")
    if [[ $got != "$expected" ]]; then
        echo "FAIL: '$line' offers '$got', expected '$expected'"
        failed=1
    fi
done
echo "${#cases[@]} command lines, $( ((failed)) && echo "some failed" || echo "all as expected")"
exit $failed
