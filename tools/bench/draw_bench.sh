#!/usr/bin/env bash
# What drawing costs the whole program, as a player's machine without a graphics card sees it: two builds of the game
# side by side, each in a window on the software GL driver, at three window sizes: the main menu, a round-1 fight
# walked to and fro and fired in, and the late round (round 30, three companions, the flamethrower held towards the
# zombies). Only the ratio counts on a busy machine, so the two take turns.
#
# Usage: draw_bench.sh BEFORE AFTER FRAME_PROBE [ROUNDS [SIZE...]]
set -u
export LC_ALL=C
here=$(dirname "$(readlink -f "$0")")
seconds=8

if [[ -z ${DRAW_BENCH_INSIDE:-} ]]; then
    before=$(readlink -f "$1") after=$(readlink -f "$2") probe=$(readlink -f "$3") rounds=${4:-3}
    sizes=("${@:5}")
    ((${#sizes[@]})) || sizes=(960x640 1920x1080 2560x1440)
    echo "CPU of the whole program in cores, median of $rounds turns of ${seconds} s (load $(cut -d ' ' -f 1 /proc/loadavg) on $(nproc) cores)"
    printf '  %-10s %-6s %8s %8s %7s   %s\n' size scene before after ratio "pictures a second before, after"
    for size in "${sizes[@]}"; do
        DRAW_BENCH_INSIDE=1 WINDOW_SIZE=$size xvfb-run -a -s "-noreset -screen 0 ${size}x24" \
            "$0" "$before" "$after" "$probe" "$rounds" || exit 1
    done
    exit 0
fi

probe=$3 rounds=$4
source "$here/../scripts/window.sh"
builds=("$1" "$2")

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
            for _ in 1 2 3 4 5 6; do xdotool click 1 sleep 0.25; done
            xdotool keyup $way
        done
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

for ((round = 0; round < rounds; ++round)); do
    for turn in 0 1; do
        build=$(((round + turn) % 2))
        game=${builds[$build]}
        # The last turn's profile would tell at once that the match has begun, and the fight would take in its start.
        rm -rf saves && mkdir saves
        start LD_PRELOAD="$probe"
        sleep 2  # The buttons slide in.
        measure menu "$build"
        start_match 0
        keep_trying : stored second '>' 0
        point 470 170
        during walk_and_fire fight "$build"
        stop
        start_late_round 8 LD_PRELOAD="$probe"
        during "fight 3600" late "$build"
        stop
    done
done

median() { sort -g | awk '{ values[NR] = $1 } END { print values[int((NR + 1) / 2)] }'; }
for scene in menu fight late; do
    for build in 0 1; do
        cores[build]=$(awk -v scene=$scene -v build=$build '$1 == scene && $2 == build { print $3 }' results | median)
        rate[build]=$(awk -v scene=$scene -v build=$build '$1 == scene && $2 == build { print $4 }' results | median)
    done
    awk -v size="$window_size" -v scene=$scene -v before="${cores[0]}" -v after="${cores[1]}" \
        -v rate_before="${rate[0]}" -v rate_after="${rate[1]}" 'BEGIN {
        printf "  %-10s %-6s %8.2f %8.2f %7.2f   %.1f, %.1f\n", size, scene, before, after, after / before, rate_before, rate_after
    }'
done
