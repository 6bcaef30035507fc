#!/usr/bin/env bash
# The real program in a 960x640 window on the software GL driver. Usage: window_bench.sh GRAVEWICK FRAME_PROBE
set -u
export LC_ALL=C
probe=$(readlink -f "$2")
source "$(dirname "$(readlink -f "$0")")/../scripts/window.sh"

# The probe adds a line to the log for each picture: frame TIME CPU_MILLISECONDS RESIDENT_MEGABYTES
report() { awk -v name="$1" -v value="$2" -v unit="$3" -v target="${4:-}" 'BEGIN {
    met = target ~ /^>=/ ? value >= substr(target, 3) + 0 : value <= substr(target, 3) + 0
    printf "  %-44s %9.3f %-5s %s\n", name, value, unit, target == "" ? "" : target (met ? "  met" : "  MISSED")
}'; }
percentile() { sort -g | awk -v share="$1" '{ values[NR] = $1 } END { print values[int((NR - 1) * share) + 1] }'; }
resident() { awk '/^frame / { now = $4 } END { print now }' log; }
restarted() { (($(grep -c 'entering map_' log) > $1)); }

echo "In a window (load $(cut -d ' ' -f 1 /proc/loadavg) on $(nproc) cores)"
for _ in 1 2 3 4 5; do
    launched=$EPOCHREALTIME
    start LD_PRELOAD="$probe"
    sleep 1
    stop
    awk -v since="$launched" '/^frame / { print $2 - since; exit }' log >>first_pictures
    awk -v since="$launched" '/room_main_menu/ { menu = 1 } menu && /^frame / { print $2 - since; exit }' log >>menus
done
report "first picture, median of 5 starts" "$(percentile 0.5 <first_pictures)" s '<=0.25'
report "main menu, median of 5 starts" "$(percentile 0.5 <menus)" s '<=1'

start_fight 8 LD_PRELOAD="$probe"
before=$(wc -l <log)
fight 30
tail -n "+$before" log | grep '^frame ' >frames
stored XP '>' 1 || fail "there was no fight"
[[ -z ${SCREENSHOT:-} ]] || import -window root "$SCREENSHOT"
report "round 30: pictures a second" "$(awk 'NR == 1 { t = $2 } END { print (NR - 1) / ($2 - t) }' frames)" "" '>=29.9'
report "round 30: time between pictures, p99" "$(awk 'NR > 1 { print 1000 * ($2 - t) } { t = $2 }' frames | percentile 0.99)" ms
report "round 30: CPU a picture outside the driver" "$(awk '{ sum += $3 } END { print sum / NR }' frames)" ms '<=1'

for restart in {1..100}; do
    keep_trying "pick_from_pause_menu 160" restarted "$restart"
    ((restart == 5)) && settled=$(resident)
done
report "growth from the 5th restart to the 100th" "$(awk "BEGIN { print $(resident) - $settled }")" MB '<=1'
report "most resident" "$(awk '/^frame / { print $4 }' log | percentile 1)" MB '<=250'
stop
