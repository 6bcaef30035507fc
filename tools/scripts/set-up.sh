# Sourced by ./play and ./check: installs the Debian 12 packages that are missing, and builds.

game_packages=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl1 libegl1 libegl-mesa0 libgl1-mesa-dri
    libcurl4-openssl-dev ca-certificates libcpp-httplib-dev libsqlite3-dev xdg-utils
    nlohmann-json3-dev libcli11-dev libfmt-dev libgtest-dev libgmock-dev
    # The bake
    librsvg2-dev libcairo2-dev libfontconfig-dev libpugixml-dev zlib1g-dev fonts-roboto-unhinted fonts-reggae
    fonts-wqy-microhei
    sox abcmidi fluidsynth fluidr3mono-gm-soundfont vorbis-tools
    # The desktop's icons
    librsvg2-bin
)
check_packages=(clang-format clang-tidy-16 xvfb xauth xdotool desktop-file-utils appstream)

say() { printf '==> %s\n' "$*"; }

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian; make sure that you have what it calls: $*"
        return
    fi
    local known package missing=() as_root=()
    known=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$known" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# JOBS in the environment limits how many cores are kept busy.
jobs=${JOBS:-$(nproc)}

# build PRESET FOLDER [TARGET...]
build() {
    [[ -f $2/build.ninja ]] || cmake --preset "$1" --log-level=WARNING
    ninja -C "$2" -j "$jobs" "${@:3}"
}
