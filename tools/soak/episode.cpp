/*
 * Builds a whole run of the game from one number and steps it frame by frame. The number seeds
 * `chance_`, which in turn seeds the monkey and the rig, so an added or reordered draw changes
 * what follows in the episode. A frame restarts the game if it has ended, may hand out gifts, lets
 * the monkey act and then runs with the checks on. `fingerprint` boils the result down to one
 * value for comparing runs.
 */
#include "soak/episode.h"

#include <array>
#include <bit>
#include <variant>

#include "app/repertoire.h"
#include "frame/maps.h"
#include "play/player/player.h"
#include "play/weapons/handgun.h"
#include "soak/invariants.h"
#include "soak/profiles.h"
#include "soak/way_out.h"

namespace soak {
namespace {

using namespace gravewick;

constexpr std::array platforms{platform_kind::desktop, platform_kind::console, platform_kind::touch};
// In the order of `platforms`, as one index serves both.
constexpr std::array platform_names{"desktop", "console", "touch"};
constexpr std::array modes{game_mode::survival, game_mode::wwz, game_mode::challenge};
/// No button of the console leads there.
constexpr auto pointer_rooms = std::to_array<room_id>({room_button_layout, room_help, room_credits, room_facebook});

constexpr int favour_period = 200;
constexpr int highest_round = 40;

}  // namespace

// The monkey takes its seed from `chance_`, which must therefore be declared before it in the
// class.
episode::episode(int number) : chance_(number), monkey_(chance_.next()) {
    const std::size_t platform = number % platforms.size();
    const bool veteran = !chance_.one_in(4);
    rig.config.platform = platforms.at(platform);
    rig.seed = chance_.next();
    rig.device.connected = chance_.one_in(2);
    rig.device.date.day = chance_.whole(1, 28);
    rig.social.current_status = chance_.one_of({"AUTHORISED", "DENIED", "IDLE"});
    // The profile has to be in place before the launch.
    if (veteran) rig.memory.files["data.dat"] = veteran_profile(chance_);

    launch();
    // Dividing by the number of platforms gives three episodes in a row the same turn. Episodes 9,
    // 10 and 11 all pass 3, which is odd and picks `rooms[1]`, once on each platform.
    open_in_some_room(number / static_cast<int>(platforms.size()));
    description_ = "episode " + std::to_string(number) + " (" + platform_names.at(platform) + ", " +
                   (veteran ? "veteran" : "newcomer") + ", from " + std::string(rig.game().room()->name) + ")";
}

void episode::launch() {
    rig.launch();
    // Done after every launch, so a console game has its pad again when it restarts.
    rig.input.connect_pad(0, rig.config.platform == platform_kind::console);
}

/// Every other time a match; the rest go round all the rooms.
void episode::open_in_some_room(int number) {
    rig.enter(room_main_menu);
    run_checked(rig, frames_per_second);
    const auto rooms = game_repertoire().rooms;
    room_id room = number % 2 == 0 ? chance_.pick(maps).room : rooms[number / 2 % rooms.size()];
    if (rig.game().on(platform_kind::console) && std::ranges::count(pointer_rooms, room) > 0) room = room_player;
    const game_mode mode = chance_.pick(modes);
    rig.game().choices.last_room = room_main_menu;
    // No more companions than the profile has found.
    rig.start_match(room, mode, chance_.whole(0, rig.game().profile.found_bots));
}

void episode::run_frame() {
    if (rig.application().ended()) launch();
    if (chance_.one_in(favour_period)) hand_out_favours();
    // Cleared before the frame, so that the fingerprint hears this frame alone.
    rig.mixer.played.clear();
    // What the device replies if the game asks for text: nothing, a plain name, awkward signs or
    // far too much.
    rig.device.next_answer = chance_.one_of({"", "Ada", "a,b#c/..\n[d]", "a name that is far too long for any field"});
    monkey_.act(rig.game(), rig.application().picture(), rig.input);
    run_checked(rig);
}

/// Left alone, a monkey would never see a second gun or a third round.
void episode::hand_out_favours() {
    game& game = rig.game();
    player* hero = game.first<player>();
    if (!hero || !hero->is_up() || game.paused()) return;
    hero->health.heal();
    game.match.money += chance_.whole(0, 2000);
    if (chance_.one_in(6)) game.match.level = chance_.whole(1, highest_round);
    const int code = chance_.whole(1, weapon_count);
    // Not every code names a gun, upgraded or not; then there is no gift.
    if (const auto gift = gun::from_code(code + chance_.one_of({0, gun::upgrade_code}))) {
        game.one<handgun>().replace_held_gun(*gift);
        // After the exchange, so that the new gun is the one filled.
        game.one<handgun>().max_ammo();
    }
}

void episode::finish() {
    prove_match_goes_on(rig);
    find_main_menu(rig);
}

std::uint64_t episode::fingerprint() {
    std::uint64_t print = 0;
    // The running value goes into each step, so the same parts in another order give another
    // print.
    const auto mix = [&print](std::uint64_t part) { print = random_source(print ^ part).next(); };
    const auto mix_in = [&mix](std::string_view name, vec2 place) {
        // `std::hash` promises equal results only within one run of the program, so prints should
        // not be stored and compared later.
        mix(std::hash<std::string_view>{}(name));
        // The exact bits count: the smallest drift in a position changes the print.
        mix(std::bit_cast<std::uint64_t>(place.x));
        mix(std::bit_cast<std::uint64_t>(place.y));
    };
    for (const draw_command& command : rig.application().picture().commands()) {
        if (const auto* text = std::get_if<text_command>(&command)) mix_in(text->text, text->position);
        if (const auto* drawn = std::get_if<sprite_command>(&command)) {
            mix_in(drawn->sprite->name, drawn->position);
            mix(drawn->frame);
        }
    }
    for (const std::string_view sound : rig.mixer.played) mix_in(sound, {});
    return print;
}

}  // namespace soak
