/*
 * Tries one byte string on the ini parser by itself, then on the whole game. The game starts with
 * the bytes as its save files, tours the screens, plays a match under a monkey with a fixed seed,
 * and starts again. A broken rule surfaces as an exception from `require` or from the checked
 * frames.
 */
#include "frame/profile/profile.h"

#include <array>

#include "frame/maps.h"
#include "fuzz/targets.h"
#include "soak/invariants.h"
#include "soak/monkey.h"

namespace fuzz {
namespace {

using namespace gravewick;

constexpr std::array platforms{platform_kind::desktop, platform_kind::console, platform_kind::touch};
// `room_player` has to come last: `show_screens` stays in the final room and makes its instances
// visible.
constexpr auto screens = std::to_array<room_id>(
    {room_main_menu, room_game_settings, room_select_map, room_settings, room_button_layout, room_rank, room_player});
constexpr int match_frames = 45;

void check_round_trip(std::string_view bytes) {
    // The input itself need not match what is written from it, so the comparison is between the
    // first writing and the second.
    const std::string written = ini_document::parse(bytes).text();
    require(ini_document::parse(written).text() == written, "a file reads back as it was written");
    require(!ini_document::is_text(bytes) || ini_document::is_text(written), "what is written is text");

    // Here the bytes are a value, not a document, so line breaks and brackets in them must survive
    // as well.
    ini_document one_value;
    one_value.set("rank", "name", bytes);
    const ini_document read_back = ini_document::parse(one_value.text());
    const std::string* name = read_back.find("rank", "name");
    require(name && *name == bytes && read_back.text() == one_value.text(), "a value reads back as it was set");
}

void show_screens(drive::headless_game& rig) {
    for (const room_id screen : screens) {
        rig.enter(screen);
        soak::run_checked(rig, 2);
    }
    for (instance& each : rig.game().instances()) each.visible = true;  // All the tabs of the player room.
    soak::run_checked(rig);
}

}  // namespace

void profile(std::string_view bytes) {
    check_round_trip(bytes);

    drive::headless_game rig;
    for (const char* name : {"data.dat", "settings.ini", "button_layout.ini"}) rig.memory.files[name] = bytes;
    save_file choices(rig.memory, rig.device, "data.dat");
    // Without a section [fuzz] the defaults apply: the first platform, the first map, mode 1 and
    // no companions. The ranges end at the last index, as `at` would throw beyond it.
    rig.config.platform = platforms.at(choices.whole("fuzz", "platform", 0, {0, platforms.size() - 1}));
    const room_id map = maps.at(choices.whole("fuzz", "map", 0, {0, maps.size() - 1})).room;
    const game_mode mode{choices.whole("fuzz", "mode", 1, {1, code_of(game_mode::challenge)})};
    const int companions = choices.whole("fuzz", "bots", 0, {0, max_companions});

    rig.launch();
    // Connected on all platforms, though the monkey uses a pad on the console only.
    rig.input.connect_pad(0, true);
    show_screens(rig);
    rig.start_match(map, mode, companions);
    soak::monkey monkey(1);
    for (int frame = 0; frame < match_frames; ++frame) {
        monkey.act(rig.game(), rig.application().picture(), rig.input);
        soak::run_checked(rig);
    }
    rig.launch();  // On what it has written.
}

}  // namespace fuzz
