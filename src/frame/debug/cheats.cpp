/*
 * Compares the end of the typed text with a table of codes and runs the matching entry on the game
 * and the player. keep_cheat_letters_for_typing() has to run before the frame's keys are read, or
 * a letter inside a code would also act as a control. keep_immortal() and read_debug_keys() do one
 * frame's work per call and keep no state here, so their caller decides when they apply.
 */
#include "frame/debug/cheats.h"

#include <algorithm>
#include <array>

#include "baked/sounds.h"
#include "frame/debug/debug_check_text.h"
#include "play/deployables/landmine.h"
#include "play/player/player.h"
#include "play/weapons/handgun.h"
#include "world/zombies/zombie.h"

namespace gravewick {
namespace {

struct cheat {
    std::string_view code;
    void (*apply)(game& game, player& hero);
};

// The size must equal the number of entries: a spare one would hold an empty code, which every
// text ends with, and a null function.
constexpr std::array<cheat, 7> codes{{
    {"bankvaultpour", [](game& game, player&) { game.match.money += 1000; }},
    {"skyrun",
     [](game& game, player& hero) {
         game.match.money += 10000;
         hero.health.revive();
     }},
    {"steelwallfury",
     [](game& game, player& hero) {
         debug_text(game, "IMMORTALITY ON");
         hero.immortal = true;
     }},
    {"tracehexon",
     [](game& game, player& hero) {
         // Immortality takes the new debug value, so switching debug off also ends what
         // steelwallfury had switched on.
         hero.immortal = hero.in_debug = !hero.in_debug;
         debug_text(game, hero.in_debug ? "DEBUGMODE ON" : "DEBUGMODE OFF");
     }},
    {"risefromdus", [](game&, player& hero) { hero.health.revive(); }},
    {"endthisup", [](game&, player& hero) { hero.health.go_down(); }},
    {"fullclipsforme", [](game& game, player&) { game.one<handgun>().max_ammo(); }},
}};

/// Whether the key for `letter`, pressed in this frame, carries on a cheat code.
bool continues_cheat_code(game& game, char letter) {
    // One letter before it, such as the R of a reload, is too likely to be chance.
    constexpr std::size_t shortest_lead = 2;
    if (!game.on(platform_kind::desktop)) return false;
    // For the r of skyrun, found at index 3, the typed text may end in sky, skyr, skyru or skyrun.
    // A letter that is not found gives npos, which exceeds the code's size and skips the inner
    // loop.
    for (const cheat& each : codes) {
        // The letters after it may have come in the same frame.
        for (std::size_t length = each.code.find(letter, shortest_lead); length <= each.code.size(); ++length) {
            if (game.input().typed().ends_with(each.code.substr(0, length))) return true;
        }
    }
    return false;
}

}  // namespace

void cheats(game& game) {
    for (const cheat& each : codes) {
        if (!game.input().typed().ends_with(each.code)) continue;
        // If the text still ended in the code at the next call, the cheat would be applied again.
        game.input().clear();
        each.apply(game, game.one<player>());
        game.match.cheater = true;
        play_sound(game, snd_cheat);
    }
}

void keep_cheat_letters_for_typing(game& game) {
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        // Relies on the keys a to z being numbered 0 to 25 in order.
        const key which{letter - 'a'};
        if (game.input().pressed(which) && continues_cheat_code(game, letter)) game.input().keep_for_typing(which);
    }
}

void keep_immortal(game& game) {
    game.one<player>().hp = ally_parent::full_health;
    game.one<handgun>().throws.grenades = 2;
    // Set, not added to: 10999 after a money code falls back to 9999.
    game.match.money = 9999;
}

void read_debug_keys(game& game) {
    if (game.input().pressed(key::x)) game.create<landmine>(game.one<player>().position - vec2{0, 8});
    if (game.input().pressed(key::enter)) game.remove_all<zombie>();
}

}  // namespace gravewick
