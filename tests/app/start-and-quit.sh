#!/usr/bin/env bash
# start-and-quit.sh PROGRAM: starts the game itself on machines that lack something.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
log=$scratch/log
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=none

fail() {
    echo "$1; the log was:"
    cat "$log"
    exit 1
}

# refuses REASON SETTING...
refuses() {
    local status=0
    env "${@:2}" timeout 60 "$program" 2>"$log" || status=$?
    ((status == 1)) || fail "exit status $status"
    [[ $(wc -l <"$log") == 1 && $(<"$log") == "error: "*"$1"* ]] || fail "expected one line about \"$1\""
}

echo '<fontconfig/>' >"$scratch/no-fonts.conf"
refuses "no display"
refuses "OpenGL ES 3" SDL_VIDEODRIVER=dummy
refuses "fonts-quicksand" SDL_VIDEODRIVER=offscreen FONTCONFIG_FILE="$scratch/no-fonts.conf"

# Without a sound device it plays on, and SIGTERM lets it save.
SDL_VIDEODRIVER=offscreen "$program" 2>"$log" &
game=$!
until grep -q "playing in silence" "$log"; do
    kill -0 "$game" || fail "it ended early"
    sleep 0.1
done
sleep 1
rm -f "$scratch/copyhold/preferences.json"
kill -TERM "$game"
wait "$game" || fail "exit status $?"
[[ -s $scratch/copyhold/preferences.json ]] || fail "nothing was saved"
if grep -q "^error: " "$log"; then fail "there is an error line"; fi
