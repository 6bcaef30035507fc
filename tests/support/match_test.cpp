/*
 * Builds a bare hall and sets up matches in it, with helpers that add zombies, arm the player and
 * work the mouse. `begin` comes first, since the others act on the running match.
 */
#include "support/match_test.h"

#include <array>

namespace gravewick {
namespace {

constexpr std::array hall{
    placement{"solid", {0, 448}, {2400, 192}}, placement{"solid", {0, 0}, {2400, 64}},
    placement{"solid", {0, 64}, {64, 384}},    placement{"solid", {2336, 64}, {64, 384}},
    placement{"player", {600, 416}},           placement{"handgun", {600, 416}},
    placement{"level_counter", {0, 0}},        placement{"bot_creator", {540, 400}},
};

}  // namespace

constexpr room_layout match_test::arena{.name = "arena", .size = {2400, 640}, .placements = hall};

void match_test::begin(game_mode mode, int companions) {
    if (!launched()) boot();
    start_match(arena, mode, companions);
    match().level = 1;
    // Puts the player in the middle of the view, with the pointer 100 pixels to his right.
    game().view_corner = start - view_centre;
    input.move_pointer(0, view_centre + vec2{100, 0});
    run(3);
    if (game().dialog.window) tap(pad_button::a);
}

instance& match_test::place(std::string_view kind, vec2 at, vec2 size) { return game().create({kind, at, size}); }

zombie& match_test::add_zombie(double ahead, zombie_type type, double hp) {
    auto& made = game().create<zombie>(on_floor(ahead), type);
    made.place_at(on_floor(ahead));
    made.hp = hp;
    return made;
}

zombie& match_test::add_dummy(double ahead, zombie_type type, double hp) {
    zombie& made = add_zombie(ahead, type, hp);
    made.uniikki = false;
    for (int frost = 0; frost < 30; ++frost) {
        made.freeze();
        // The flag is cleared after each freeze, so the dummy ends up slowed by thirty of them but
        // not frozen.
        made.frozen = false;
    }
    return made;
}

void match_test::give(gun weapon) {
    hands().replace_held_gun(weapon);
    hands().ammo.bul(weapon.id) = row_of(weapon.id).ammo.size;
}

void match_test::aim_at(vec2 point) {
    // The view corner is taken once; if the view scrolls afterwards, the pointer marks another
    // point of the room.
    input.move_pointer(0, point - game().view_corner);
    run(2);
}

void match_test::fire(int frames) {
    input.set_pointer(0, true);
    run(frames);
    // No frame runs after this, so the game sees the release in the caller's next one.
    input.set_pointer(0, false);
}

}  // namespace gravewick
