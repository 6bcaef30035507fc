# Sourced by what plays the real program with real key and mouse events, on an X server of the window's size (960x640
# unless WINDOW_SIZE says otherwise) without a window manager. The program is $1, the edition PLATFORM (desktop unless
# it says otherwise). Places are in view coordinates.

game=$(readlink -f "$1")
work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid"; rm -rf "$work"' EXIT
cd "$work" || exit
export XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
unset SDL_VIDEODRIVER WAYLAND_DISPLAY XDG_RUNTIME_DIR

fail() {
    echo "FAILED: $*"
    grep -v '^frame ' log | tail -n 20
    exit 1
}

# keep_trying ACTION GOAL...: buttons slide in and fade in, and a busy machine takes its time.
keep_trying() {
    local deadline=$((SECONDS + 90))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "'$1' did not lead to: ${*:2}"
        $1
        sleep 0.15
    done
}

in_room() { [[ $(grep -o 'entering .*' log | tail -n 1) == "entering "$1 ]]; }
gone() { ! kill -0 "$pid" 2>/dev/null; }
# stored KEY COMPARISON NUMBER
stored() { (($(sed -n "s/^$1=//p" saves/data.dat | head -n 1) + 0 $2 $3)); }

window_size=${WINDOW_SIZE:-960x640}
# The view of 480x320 as large as it fits, in the middle.
read -r zoom left top < <(awk -v size="$window_size" 'BEGIN {
    split(size, screen, "x"); zoom = screen[1] / 480 < screen[2] / 320 ? screen[1] / 480 : screen[2] / 320
    print zoom, int((screen[1] - int(480 * zoom)) / 2), int((screen[2] - int(320 * zoom)) / 2)
}')
on_screen() { awk -v x="$1" -v y="$2" -v zoom="$zoom" -v left="$left" -v top="$top" 'BEGIN {
    print int(left + x * zoom), int(top + y * zoom)
}'; }
point() { xdotool mousemove $(on_screen "$1" "$2"); }
click() { xdotool mousemove $(on_screen "$1" "$2") click 1; }
press() { xdotool keydown "$1" sleep 0.1 keyup "$1" sleep 0.1; }
cheat() { xdotool type "$1" && sleep 0.2; }
focus() { xdotool search --onlyvisible --name '^Gravewick$' windowfocus 2>/dev/null; }

# start [VARIABLE=VALUE...]: returns in the main menu.
start() {
    : >log
    env "$@" "$game" --platform "${PLATFORM:-desktop}" --windowed --window-size "$window_size" --save-dir saves \
        --seed 1 --verbose 2>>log &
    pid=$!
    keep_trying : in_room room_main_menu
    keep_trying : focus
}

stop() {
    kill -TERM "$pid" 2>/dev/null
    wait "$pid" || fail "the game ended with status $?"
    pid=
}

# start_match COMPANIONS [MAP]: WWZ, on the first map or the one MAP cards to the right of it. On a touch screen START
# stands below FACEBOOK.
start_match() {
    keep_trying "click 388 $([[ ${PLATFORM:-desktop} == touch ]] && echo 190 || echo 164)" in_room room_game_settings
    if (($1 > 0)); then
        sleep 2
        for ((companion = 0; companion < $1; ++companion)); do click 452 188 && sleep 0.2; done
    fi
    keep_trying "click 388 110" in_room room_select_map
    if ((${2:-0} > 0)); then
        sleep 1  # The cards come down.
        for ((card = 0; card < $2; ++card)); do click 400 160 && sleep 0.5; done
    fi
    keep_trying "click 240 140" in_room 'map_*'
}

# pick_from_pause_menu Y
pick_from_pause_menu() { press Escape && click 240 "$1"; }

# start_late_round WEAPON [VARIABLE=VALUE...]: round 30 by way of a quick save, with three companions and the cheat
# that keeps the player alive.
start_late_round() {
    rm -rf saves && mkdir saves
    printf '[phones]\ntotal=3\n[accessories]\nitem5=3\n[rank]\nlevel=30\n' >saves/data.dat
    printf '[game]\nload=1\ncurrent_round=30\nweapon2=%s\n' "$1" >saves/settings.ini
    start "${@:2}"
    start_match 3
    keep_trying : stored second '>' 0
    cheat steelwallfury
}

# start_fight WEAPON [VARIABLE=VALUE...]: the late round, with three turrets.
start_fight() {
    start_late_round "$@"
    for left in 2 1 0; do
        keep_trying take_a_turret stored item5 '<=' "$left"
        sleep 0.5
        press e && press d
    done
}

take_a_turret() { press i && sleep 0.2 && click 190 208 && sleep 0.5; }

# fight SECONDS: holds the trigger toward where the zombies come from, and never runs dry.
fight() {
    local end=$((SECONDS + $1))
    point 40 170
    while ((SECONDS < end)); do
        press 2 && cheat steelwallfury && cheat fullclipsforme
        xdotool mousedown 1 sleep 4 mouseup 1
    done
}
