#!/usr/bin/env bash
# How loud each scene that a player sits through comes out of the real program: 30 s of what the mixer plays, through
# SDL's disk driver at real time, measured by ffmpeg's R128 meter, and whether the scenes keep to the aims below.
# Usage, on an X server as window_bench.sh: loudness_bench.sh GRAVEWICK [SCENE...]
# Scenes: menu player_room pause death round1 round10 round30 round30_rockets (all by default).
# KEEP=DIR keeps each capture as DIR/SCENE.f32.
set -u
export LC_ALL=C
source "$(dirname "$(readlink -f "$0")")/../scripts/window.sh"
command -v ffmpeg >/dev/null || fail "ffmpeg is needed"

readonly seconds=30
readonly quietest=-26 loudest=-20 widest=4 highest_peak=-1 # LUFS, LU between scenes, dBTP.
readonly bytes_a_second=$((44100 * 2 * 4)) # The mixer's stereo floats.
readonly minigun=3 rpg=10 mp5=14
capture=mix.f32

start_with_sound() { start SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$capture" "$@"; }

# A quick save that the next match restores: ROUND, the gun in the second slot, TURRETS in the inventory.
fight_save() {
    rm -rf saves && mkdir saves
    printf '[phones]\ntotal=3\n[accessories]\nitem5=%s\n[rank]\nlevel=30\n' "$3" >saves/data.dat
    printf '[game]\nload=1\ncurrent_round=%s\nweapon2=%s\n' "$1" "$2" >saves/settings.ini
}

place_turrets() {
    for ((left = $1 - 1; left >= 0; --left)); do
        keep_trying take_a_turret stored item5 '<=' "$left"
        sleep 0.5
        press e && press d
    done
}

# listen NAME ACTION: runs ACTION (or sleeps) for the scene's seconds, then measures what the mixer played meanwhile.
listen() {
    local from end
    from=$(($(stat -c %s "$capture") / 8 * 8))
    end=$((SECONDS + seconds))
    while ((SECONDS < end)); do ${2:-sleep 1}; done
    sleep 0.5 # The last buffers reach the file.
    tail -c "+$((from + 1))" "$capture" | head -c $((seconds * bytes_a_second)) >"$1.f32"
    [[ -z ${KEEP:-} ]] || cp "$1.f32" "$KEEP/"
    ffmpeg -nostats -hide_banner -f f32le -ar 44100 -ac 2 -i "$1.f32" -af ebur128=peak=true -f null - 2>&1 | awk -v name="$1" '
        / I: / { loudness = $2 }
        /True peak:/ { peaks = 1 }
        peaks && /Peak:/ { peak = $2 }
        END { printf "  %-16s %7.1f LUFS %7.1f dBTP\n", name, loudness, peak }' | tee -a table
}

shoot() { xdotool mousedown 1 sleep 2 mouseup 1 && press r && cheat fullclipsforme; }
fight_on() { press 2 && cheat fullclipsforme && xdotool mousedown 1 sleep 3 mouseup 1; }

scene_menu() { start_with_sound && listen menu; }

scene_player_room() {
    start_with_sound
    keep_trying "click 80 23" in_room room_player
    listen player_room
}

scene_pause() {
    start_with_sound
    start_match 0
    sleep 3
    press Escape
    listen pause
}

scene_death() {
    start_with_sound
    start_match 0
    sleep 3
    cheat endthisup
    sleep 3
    listen death
}

scene_round1() {
    start_with_sound
    start_match 0
    cheat steelwallfury
    point 40 170
    listen round1 shoot
}

scene_round10() {
    fight_save 10 $mp5 0
    start_with_sound
    start_match 0
    keep_trying : stored second '>' 0
    cheat steelwallfury
    point 40 170
    listen round10 fight_on
}

# late_fight GUN NAME: round 30 with three companions and four turrets.
late_fight() {
    fight_save 30 "$1" 4
    start_with_sound
    start_match 3
    keep_trying : stored second '>' 0
    cheat steelwallfury
    place_turrets 4
    point 40 170
    listen "$2" fight_on
}

scene_round30() { late_fight $minigun round30; }
scene_round30_rockets() { late_fight $rpg round30_rockets; }

echo "Loudness of $seconds s of each scene (load $(cut -d ' ' -f 1 /proc/loadavg) on $(nproc) cores)"
scenes=("${@:2}")
((${#scenes[@]} > 0)) || scenes=(menu player_room pause death round1 round10 round30 round30_rockets)
for scene in "${scenes[@]}"; do
    "scene_$scene"
    stop
    rm -f "$capture"
done
awk -v quietest=$quietest -v loudest=$loudest -v widest=$widest -v highest_peak=$highest_peak '
    NR == 1 || $2 < low { low = $2 }
    NR == 1 || $2 > high { high = $2 }
    NR == 1 || $4 > peak { peak = $4 }
    END {
        met = low >= quietest && high <= loudest && high - low <= widest && peak <= highest_peak
        printf "  from %.1f to %.1f LUFS (aim %d to %d), %.1f LU apart (aim %d), true peak %.1f dBTP (aim %d): %s\n",
               low, high, quietest, loudest, high - low, widest, peak, highest_peak, met ? "met" : "MISSED"
        exit !met
    }' table
