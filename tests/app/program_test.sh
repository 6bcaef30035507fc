#!/usr/bin/env bash
# The real program in a real window, on an X server without a window manager. Usage: program_test.sh GRAVEWICK
set -u
game=$1
work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid"; rm -rf "$work"' EXIT
cd "$work" || exit
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY XDG_RUNTIME_DIR

fail() {
    echo "FAILED: $*"
    cat errors
    exit 1
}

# refuses WORDS COMMAND...: it fails with one line that holds the words.
refuses() {
    timeout 30 "${@:2}" 2>errors && fail "accepted: ${*:2}"
    [[ $(wc -l <errors) == 1 ]] && grep -q -- "$1" errors || fail "expected one line with '$1' from: ${*:2}"
}

eventually() {
    for _ in {1..200}; do
        "$@" && return
        sleep 0.1
    done
    fail "in the end, not: $*"
}

window_measures() { xdotool search --onlyvisible --name '^Gravewick$' getwindowgeometry 2>&1 | grep -q "Geometry: $1"; }

start() {
    "$game" "$@" 2>errors &
    pid=$!
}

stop() {
    kill -TERM "$pid"
    wait "$pid" || fail "SIGTERM gave status $?"
    pid=
}

echo 'colour = red' >odd.ini
refuses --nonsense "$game" --nonsense
refuses toaster "$game" --platform toaster
refuses --server "$game" --server file:///etc/passwd
refuses colour "$game" --config odd.ini
refuses atlas-reduced.json "$game" --asset-dir nowhere
for asset in 'sounds/*' 'music/*' 'atlas/zombie*' 'atlas-reduced/zombie*'; do
    rm -rf broken && cp -Rs "$(readlink -f "$(dirname "$game")/assets")" broken
    file=$(compgen -G "broken/$asset" | head -n 1)
    rm "$file" && echo noise >"$file"
    refuses "$file" "$game" --asset-dir broken
done
refuses display env -u DISPLAY "$game"

readme=$(dirname "$(readlink -f "$0")")/../../README.md
drive=$(dirname "$game")/gravewick-drive
# in_readme FILE...: the README names each file of a save folder, whatever the player's name.
in_readme() {
    for file in "$@"; do
        name=$(basename "$file" | sed 's/^.*\.vokpro$/stranger.vokpro/')
        grep -qF -- "\`$name\`" "$readme" || fail "the README does not say what $name is"
    done
}

# A first start takes the whole screen, makes the save area and has nothing to complain of.
rm -rf data
start --platform desktop
eventually window_measures 1280x720
eventually test -s data/gravewick/data.dat -a -s data/gravewick/scores.db -a -e data/gravewick/scores.db-wal
in_readme data/gravewick/*
stop
[[ ! -s errors ]] || fail "a clean start complained"

# The README also names the quick save, which H writes in a match, and every label of the settings screen.
printf 'match map_test 2 0\nrun 60\nkey h down\nrun 1\nkey h up\nrun 5\n' | "$drive" --save-dir quick >/dev/null
in_readme quick/*
for platform in desktop touch; do
    printf 'run 20\nroom room_settings\nrun 30\nstate\n' | "$drive" --platform $platform | tail -n 1 |
        grep -o '"texts":\[[^]]*\]' | grep -o '"[^"]*"' | tail -n +2 | tr -d '"' | sed 's/ *$//' >labels
    [[ -s labels ]] || fail "no labels on the settings screen of the $platform edition"
    while read -r label; do
        grep -qF -- "$label" "$readme" || fail "the README does not name $label of the settings screen"
    done <labels
done

# The configuration file counts, and the game plays on without a sound device.
mkdir -p config/gravewick
printf 'windowed = true\nwindow-size = 600x500\n' >config/gravewick/gravewick.ini
SDL_AUDIODRIVER=none start
eventually window_measures 600x500
eventually grep -q 'without sound' errors
stop
[[ $(wc -l <errors) == 1 ]] || fail "expected one line about the sound"

# Started by its name alone, it is the edition for mouse and keyboard, which stays in a window when the player has
# turned the full screen off. The console's edition always takes the whole screen.
rm config/gravewick/gravewick.ini
printf '[settings]\nsound=0\n' >data/gravewick/data.dat
for edition in '' '--platform desktop'; do
    start $edition
    eventually window_measures 960x640
    sleep 1
    window_measures 960x640 || fail "started with '$edition', it left the window"
    stop
done
start --platform console
eventually window_measures 1280x720
stop
