/*
 * Aims the gun and turns the player to match, by the mouse on desktop and by the gamepad
 * elsewhere. Each call handles one frame, needs both a player and a handgun, and changes nothing
 * while paused.
 */
#include "frame/controls/pc_shoot.h"

#include "play/aiming.h"
#include "play/player/player.h"
#include "play/weapons/handgun.h"

namespace gravewick {
namespace {

constexpr double dead_zone = 0.2;
constexpr double at_rest = 0.02;

void aim_with_mouse(player& hero, handgun& hands, vec2 mouse) {
    hands.angle = kept_in_front(direction_to(hands.position, mouse), hands.facing_right());
    // A mouse straight above or below the gun leaves the facing as it is.
    if (mouse.x != hands.position.x) hero.face(mouse.x > hands.position.x);
}

void aim_with_gamepad(player& hero, handgun& hands, const gamepad& pad) {
    const vec2 aim = pad.right_stick;
    if (std::abs(aim.x) > dead_zone || std::abs(aim.y) > dead_zone) {
        hands.angle = swung_toward(hands.angle, direction_to({}, aim));
    }
    hands.angle = kept_in_front(hands.angle, hands.facing_right());

    // Holding a trigger keeps the facing, so that he can back away while he fires.
    const bool firing = pad.held(pad_button::rb) || pad.held(pad_button::rt);
    if (const double walk = pad.left_stick.x; !firing && std::abs(walk) > dead_zone) {
        hero.face(walk > 0);
        // With the aim stick centred sideways, the gun is levelled the way he walks: 0 is right
        // and 180 is left.
        if (std::abs(aim.x) < at_rest) hands.angle = walk > 0 ? 0 : 180;
    }
    // Comes last, so that the aim stick overrules the facing that walking gave.
    if (std::abs(aim.x) > dead_zone) hero.face(aim.x > 0);
}

}  // namespace

void pc_shoot(game& game) {
    if (game.paused()) return;
    auto& hero = game.one<player>();
    auto& hands = game.one<handgun>();
    if (game.on(platform_kind::desktop)) {
        // The pointer lies in view coordinates and the gun in the room's, so the view's corner is
        // added.
        aim_with_mouse(hero, hands, game.view_corner + game.input().pointer().position);
    } else {
        aim_with_gamepad(hero, hands, game.pad());
    }
}

}  // namespace gravewick
