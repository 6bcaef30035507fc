#!/usr/bin/env bash
# Whether two builds draw the same pictures: every room on each platform, and fights on every map in a late round, each
# through the real renderer of its own build. Usage: picture_bench.sh BEFORE_DRIVE AFTER_DRIVE PICTURE_DIFF [LEAST]
#
# A pixel counts as changed when one of its channels moved by more than LEAST steps of 255 (0 unless given). Keeps the
# pictures in PICTURES_DIR when that is set.
set -u
export LC_ALL=C
before=$(readlink -f "$1") after=$(readlink -f "$2") diff=$(readlink -f "$3") least=${4:-0}
work=${PICTURES_DIR:-$(mktemp -d)}
[[ -n ${PICTURES_DIR:-} ]] || trap 'rm -rf "$work"' EXIT
mkdir -p "$work"

rooms=(room_startup room_main_menu room_game_settings room_select_map room_player room_settings room_button_layout
    room_help room_credits room_rank room_facebook)
maps=(map_test map_city map_factory map_carneval)
late_round=30

# script PLATFORM FOLDER: the commands that take the pictures.
script() {
    for room in "${rooms[@]}"; do printf 'room %s\nrun 90\nscreenshot %s/%s-%s.png\n' "$room" "$2" "$1" "$room"; done
    if [[ $1 == desktop ]]; then
        for map in "${maps[@]}"; do
            printf 'match %s 1 3\nset immortal 1\nautoplay on\n' "$map"
            for moment in 1 2 3; do printf 'run 300\nscreenshot %s/fight-%s-%s.png\n' "$2" "$map" "$moment"; done
        done
    fi
}

# take BUILD NAME PLATFORM
take() {
    local saves=$work/$2-$3-saves
    rm -rf "$saves" && mkdir -p "$saves" "$work/$2"
    printf '[game]\nload=1\ncurrent_round=%d\n' "$late_round" >"$saves/settings.ini"
    script "$3" "$work/$2" | "$1" --platform "$3" --save-dir "$saves" --date 2024-10-31 | grep -v '^{"ok":true}$' |
        grep -v '^{"frame"' && echo "the driver complained"
}

for platform in desktop console touch; do
    take "$before" before "$platform" &
    take "$after" after "$platform"
    wait
done

changed=0 compared=0
for picture in "$work"/before/*.png; do
    name=$(basename "$picture")
    result=$("$diff" "$picture" "$work/after/$name" "$least") || ((++changed))
    ((++compared))
    printf '  %-40s %s\n' "${name%.png}" "$result"
done
echo "$changed of $compared pictures changed by more than $least"
((changed == 0))
