#!/usr/bin/env bash
# What drawing costs the whole program, as a player's machine without a graphics card sees it: two builds of the game
# side by side, each in a window on the software GL driver, at three window sizes: the main menu, the player's room, a
# round-1 fight walked to and fro and fired in, the same fight standing at the locked machine and firing, the late round
# (round 30, three companions, the flamethrower held towards the zombies) and a fight in the mines (map_factory) walked
# and fired in. Only the ratio counts on a busy machine, so the two take turns.
#
# Usage: draw_bench.sh BEFORE AFTER FRAME_PROBE [ROUNDS [SIZE...]]
# PLATFORM names the edition (desktop unless it says otherwise), SCENES the scenes to measure, of
# "menu room fight still late factory". Without a pad the console's edition keeps its plea for one over the main menu,
# which is all of it that can be measured; a touch screen fires by the aim stick and has no cheats in the late round.
set -u
export LC_ALL=C
here=$(dirname "$(readlink -f "$0")")
seconds=8

if [[ -z ${DRAW_BENCH_INSIDE:-} ]]; then
    before=$(readlink -f "$1") after=$(readlink -f "$2") probe=$(readlink -f "$3") rounds=${4:-3}
    sizes=("${@:5}")
    ((${#sizes[@]})) || sizes=(960x640 1920x1080 2560x1440)
    echo "CPU of the whole program in cores, ${PLATFORM:-desktop}, median of $rounds turns of ${seconds} s" \
        "(load $(cut -d ' ' -f 1 /proc/loadavg) on $(nproc) cores)"
    printf '  %-10s %-7s %8s %8s %7s   %s\n' size scene before after ratio "pictures a second before, after"
    for size in "${sizes[@]}"; do
        DRAW_BENCH_INSIDE=1 WINDOW_SIZE=$size xvfb-run -a -s "-noreset -screen 0 ${size}x24" \
            "$0" "$before" "$after" "$probe" "$rounds" || exit 1
    done
    exit 0
fi

probe=$3 rounds=$4
source "$here/../scripts/window.sh"
builds=("$1" "$2")
read -r -a scenes <<<"${SCENES:-menu room fight still late factory}"

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
pictures() { grep -c '^frame ' log; }

# measure SCENE BUILD: one line of "SCENE BUILD CORES PICTURES_A_SECOND" into the results.
measure() {
    local ticks pictured
    ticks=$(cpu_ticks) pictured=$(pictures)
    sleep "$seconds"
    awk -v scene="$1" -v build="$2" -v ticks="$(($(cpu_ticks) - ticks))" -v pictures="$(($(pictures) - pictured))" \
        -v hz="$(getconf CLK_TCK)" -v seconds="$seconds" \
        'BEGIN { print scene, build, ticks / hz / seconds, pictures / seconds }' >>"$work/results"
}

# walk_and_fire: to and fro along the first floor, firing as the player goes, until it is stopped.
walk_and_fire() {
    while :; do
        for way in d a; do
            xdotool keydown $way
            fire_towards $way 1.5
            xdotool keyup $way
        done
    done
}

# fire_towards WAY SECONDS: a shot each quarter of a second where the mouse points, or on a touch screen, the aim stick
# held pulled out that way (d or a).
fire_towards() {
    if [[ ${PLATFORM:-desktop} != touch ]]; then
        for _ in $(seq "$(awk -v seconds="$2" 'BEGIN { print seconds * 4 }')"); do xdotool click 1 sleep 0.25; done
        return
    fi
    point 420 270 && xdotool mousedown 1
    if [[ $1 == d ]]; then point 470 270; else point 370 270; fi
    sleep "$2"
    xdotool mouseup 1
}

# hold_trigger: fire held towards the right, by the mouse's button or the aim stick pulled out.
hold_trigger() {
    if [[ ${PLATFORM:-desktop} == touch ]]; then
        point 420 270 && xdotool mousedown 1 && point 470 270
    else
        xdotool mousedown 1
    fi
}

# touch_fight: the late round's fight on a touch screen, which has no cheats: the second gun towards where the zombies
# come from, until it is stopped.
touch_fight() {
    while :; do
        press 2
        fire_towards a 4
    done
}

# during ACTION SCENE BUILD: measures the scene while the action plays in the background.
during() {
    $1 &
    local player=$!
    measure "$2" "$3"
    kill "$player" && wait "$player" 2>/dev/null
    xdotool mouseup 1 keyup a keyup d
}

wanted() { [[ " ${scenes[*]} " == *" $1 "* ]]; }

# menus BUILD: the main menu, and the player's room that its PLAYER tab opens.
menus() {
    start LD_PRELOAD="$probe"
    sleep 2  # The buttons slide in.
    wanted menu && measure menu "$1"
    if wanted room; then
        keep_trying "click 80 23" in_room room_player
        sleep 2
        measure room "$1"
    fi
    stop
}

# round_one BUILD: the fight walked to and fro, then the same fight from where the player stands at the locked machine
# on the right, firing.
round_one() {
    start LD_PRELOAD="$probe"
    start_match 0
    keep_trying : stored second '>' 0
    [[ ${PLATFORM:-desktop} == touch ]] || point 470 170
    wanted fight && during walk_and_fire fight "$1"
    if wanted still; then
        xdotool keydown d && hold_trigger && sleep 4
        during "sleep 3600" still "$1"
    fi
    stop
}

# late BUILD
late() {
    start_late_round 8 LD_PRELOAD="$probe"
    if [[ ${PLATFORM:-desktop} == touch ]]; then
        during touch_fight late "$1"
    else
        during "fight 3600" late "$1"
    fi
    stop
}

# factory BUILD: the mines, the third map, unlocked in the profile, walked and fired in as the first.
factory() {
    printf '[content]\nmap2=1\n' >saves/data.dat
    start LD_PRELOAD="$probe"
    start_match 0 2
    in_room map_factory || fail "the third card did not lead to the mines"
    keep_trying : stored second '>' 0
    point 470 170
    during walk_and_fire factory "$1"
    stop
}

for ((round = 0; round < rounds; ++round)); do
    for turn in 0 1; do
        build=$(((round + turn) % 2))
        game=${builds[$build]}
        for part in menus round_one late factory; do
            case $part in
                menus) wanted menu || wanted room ;;
                round_one) wanted fight || wanted still ;;
                *) wanted $part ;;
            esac || continue
            # The last turn's profile would tell at once that the match has begun, and a fight would take in its
            # start.
            rm -rf saves && mkdir saves
            $part "$build"
        done
    done
done

median() { sort -g | awk '{ values[NR] = $1 } END { print values[int((NR + 1) / 2)] }'; }
for scene in "${scenes[@]}"; do
    for build in 0 1; do
        cores[build]=$(awk -v scene=$scene -v build=$build '$1 == scene && $2 == build { print $3 }' results | median)
        rate[build]=$(awk -v scene=$scene -v build=$build '$1 == scene && $2 == build { print $4 }' results | median)
    done
    awk -v size="$window_size" -v scene=$scene -v before="${cores[0]}" -v after="${cores[1]}" \
        -v rate_before="${rate[0]}" -v rate_after="${rate[1]}" 'BEGIN {
        printf "  %-10s %-7s %8.2f %8.2f %7.2f   %.1f, %.1f\n", size, scene, before, after, after / before, rate_before,
            rate_after
    }'
done
