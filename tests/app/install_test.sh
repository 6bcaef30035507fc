#!/usr/bin/env bash
# The game as `cmake --install` lays it out: moved after the install, started as the desktop starts it, from /, with
# the build folder and the checkout out of sight, on an X server without a window manager. Usage: install_test.sh BUILD
set -u
build=$(readlink -f "$1")
checkout=$(readlink -f "$(dirname "$0")/../..")
work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY XDG_RUNTIME_DIR

fail() {
    echo "FAILED: $*"
    [[ ! -f $work/log ]] || grep -v 'entering ' "$work/log" | tail -n 20
    exit 1
}

# eventually COMMAND...: while the game runs.
eventually() {
    for _ in {1..300}; do
        "$@" && return
        kill -0 "$pid" 2>/dev/null || fail "the game ended before: $*"
        sleep 0.1
    done
    fail "in the end, not: $*"
}

# unit_program FILE: the program that a systemd unit starts.
unit_program() { sed -n 's/^ExecStart=\([^ ]*\).*/\1/p' "$1"; }

# The score server's unit names the program where each install puts it, and a packager's DESTDIR is not part of it.
DESTDIR=$work/root cmake --install "$build" --prefix /usr --component scores >/dev/null || fail "DESTDIR install"
program=$(unit_program "$work/root/usr/lib/systemd/system/gravewick-scores.service")
[[ $program == /usr/bin/gravewick-scores && -x $work/root$program ]] || fail "the packaged unit starts '$program'"

cmake --install "$build" --prefix "$work/laid" >/dev/null || fail "cmake --install"
unit=$work/laid/lib/systemd/system/gravewick-scores.service
program=$(unit_program "$unit")
[[ $program == "$work/laid/bin/gravewick-scores" ]] || fail "the installed unit starts '$program'"
if command -v systemd-analyze >/dev/null; then
    systemd-analyze verify "$unit" || fail "systemd-analyze verify $unit"
fi
"$program" --help >/dev/null || fail "the score server does not start"
mv "$work/laid" "$work/moved"
prefix=$work/moved

entry=$(compgen -G "$prefix/share/applications/*.desktop") || fail "no desktop entry"
desktop-file-validate "$entry" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml >"$work/log" || fail "appstreamcli validate"
icon=$(sed -n 's/^Icon=//p' "$entry")
# What a PNG says of its width and height: 8 bytes of signature, 8 of chunk header, then two 4-byte numbers.
png_size() {
    od -An -j 16 -N 8 -t u1 "$1" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 "x" (($5 * 256 + $6) * 256 + $7) * 256 + $8 }'
}
for size in 16 32 48 64 128 256; do
    [[ $(png_size "$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png") == "${size}x$size" ]] ||
        fail "no $size px icon"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" || fail "no scalable icon"

# The desktop's way: the command in the entry, found on the PATH. The log comes from the configuration file.
mkdir -p "$XDG_CONFIG_HOME/gravewick"
echo 'verbose = true' >"$XDG_CONFIG_HOME/gravewick/gravewick.ini"
read -ra command <<<"$(sed -n 's/^Exec=//p' "$entry")"
laid_out=$(find "$prefix" -printf '%p %s %T@\n' | sort)
if unshare --mount --map-root-user true 2>/dev/null; then
    # Each exec keeps the process the game itself, so that the signal below reaches it.
    PATH=$prefix/bin:$PATH unshare --mount --map-root-user sh -c \
        'mount -t tmpfs hidden "$1" && mount -t tmpfs hidden "$2" && shift 2 && cd / && exec "$@"' \
        sh "$build" "$checkout" "${command[@]}" 2>"$work/log" &
else
    echo "This machine cannot hide the build folder from the game; it starts with the folder in sight."
    (cd / && PATH=$prefix/bin:$PATH exec "${command[@]}") 2>"$work/log" &
fi
pid=$!

eventually grep -q 'entering room_main_menu' "$work/log"
eventually test -s "$XDG_DATA_HOME/gravewick/data.dat"
kill -TERM "$pid"
wait "$pid" || fail "SIGTERM gave status $?"
pid=
grep -v 'entering ' "$work/log" && fail "the installed game complained"
[[ $(find "$prefix" -printf '%p %s %T@\n' | sort) == "$laid_out" ]] || fail "the game wrote into its own folders"
echo "The installed game reached its main menu and saved in $XDG_DATA_HOME/gravewick."
