# What the scripts here share. Their one argument is the folder of the programs.
set -euo pipefail
bin=$1
here=$(dirname "$0")
work=$(mktemp -d)
log=$work/log
touch "$log"
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
    echo "$1" >&2
    cat "$log" >&2
    exit 1
}

# until_logged TEXT [COMMAND...] repeats the command until the program in the background has logged the text.
until_logged() {
    local deadline=$((SECONDS + 120))
    until grep -q "$1" "$log"; do
        [ $SECONDS -lt $deadline ] && [ -n "$(jobs -r)" ] || fail "never logged: $1"
        "${@:2}"
        sleep 0.3
    done
}
