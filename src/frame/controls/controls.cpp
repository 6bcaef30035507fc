/*
 * Builds the control objects of a match and merges the walking input of its devices.
 * read_walk_input() needs the virtual_move_tatti that create_controls() makes, and that stick in
 * turn asks virtual_tatti whether aiming is idle, so both sticks must exist.
 */
#include "frame/controls/controls.h"

#include "frame/controls/dead_buttons.h"
#include "frame/controls/touch_buttons.h"
#include "frame/controls/virtual_move_tatti.h"
#include "frame/controls/virtual_tatti.h"
#include "frame/dialogs/message.h"

namespace gravewick {

void create_controls(game& game) {
    game.create<message>({});
    game.create<virtual_tatti>({});
    game.create<virtual_move_tatti>({});
    for (const touch_button slot : {touch_button::wp1, touch_button::wp2, touch_button::melee}) {
        game.create<virtual_change_weapons>({}, slot);
    }
    for (const touch_button missile : {touch_button::grenade, touch_button::meat}) {
        game.create<virtual_throw_grenade>({}, missile);
    }
    game.create<virtual_inventory>({});
}

walk_input read_walk_input(game& game) {
    constexpr double walk_tilt = 0.2;
    constexpr double jump_tilt = 0.8;
    if (game.exists<dead_buttons>()) return {};
    const vec2 tilt = game.pad().left_stick;
    // Up is negative: a tilt of -0.9 jumps and one of -0.5 does not.
    walk_input wanted{.left = tilt.x<-walk_tilt, .right = tilt.x> walk_tilt, .jump = tilt.y < -jump_tilt};

    const auto& stick = game.one<virtual_move_tatti>();
    // The stick is hidden once the player has died, and while a floating stick is unclaimed. The
    // keys are then left out as well, and the gamepad alone counts.
    if (!stick.visible) return wanted;
    const input_state& keys = game.input();
    wanted.left |= stick.way.left || keys.held(key::a);
    wanted.right |= stick.way.right || keys.held(key::d);
    wanted.jump |= stick.way.jump || keys.held(key::w);
    return wanted;
}

}  // namespace gravewick
