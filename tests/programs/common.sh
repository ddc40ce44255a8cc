# What the scripts here share. Their one argument is the folder of the programs.
set -euo pipefail
bin=$1
here=$(dirname "$0")
work=$(mktemp -d)
log=$work/log
touch "$log"
# SDL never shuts D-Bus down, which then still holds a buffer at exit.
echo leak:libdbus-1.so >"$work/known_leaks"
export LSAN_OPTIONS=suppressions=$work/known_leaks:print_suppressions=0
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
    echo "$1" >&2
    cat "$log" >&2
    exit 1
}

# until_found FILE TEXT [COMMAND...] repeats the command until the program in the background has written the text.
until_found() {
    local deadline=$((SECONDS + 120))
    until grep -qsF "$2" "$1"; do
        [ $SECONDS -lt $deadline ] && [ -n "$(jobs -r)" ] || fail "never written to $1: $2"
        "${@:3}"
        sleep 0.3
    done
}

until_logged() {
    until_found "$log" "$@"
}
