#!/usr/bin/env bash
# A new player's first match in the real window, and the sound of a full fight. Usage: window_test.sh GRAVEWICK
set -u
source "$(dirname "$(readlink -f "$0")")/../../tools/scripts/window.sh"

shoot_and_reload() { click 40 170 && sleep 0.3 && click 40 170 && press r; }
quit_and_confirm() { click 388 216 && sleep 0.2 && click 180 205; }

start
start_match 0
press d
keep_trying shoot_and_reload stored kills '>' 0
keep_trying "pick_from_pause_menu 205" in_room room_main_menu
keep_trying quit_and_confirm gone
stop
grep -v 'entering ' log && fail "the game complained"

# With the minigun. The mixer writes what it would play to a file.
start_fight 3 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=mix.f32
fight 12
stored XP '>' 1 || fail "there was no fight"
stop
sox -r 44100 -c 2 mix.f32 -n stats 2>&1 | awk '
    /^Pk lev dB/ { peak = $4 }
    /^RMS Pk dB/ { loudest = $4 }
    END {
        print "The mix peaks at " peak " dB; its loudest moment has " loudest " dB RMS."
        exit !(peak + 0 < -0.1 && loudest + 0 > -25 && loudest ~ /^-[0-9]/)
    }' || fail "the mix clips, or is next to silent"
