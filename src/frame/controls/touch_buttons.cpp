/*
 * Implements the match buttons that sit at places of the touch layout. The base class turns the
 * stored place into a touch zone and a screen position, and its touched() gates the throw and
 * weapon buttons, which pass a tap on to the handgun. The inventory button has its own input
 * check, since keys and gamepad open the picker too. The icons are animated while drawing, so
 * their pace follows the draw calls.
 */
#include "frame/controls/touch_buttons.h"

#include "baked/fonts.h"
#include "baked/guns.h"
#include "baked/hud.h"
#include "frame/controls/inventory.h"
#include "frame/lettering.h"
#include "play/player/player.h"
#include "play/weapons/handgun.h"

namespace gravewick {
namespace {

constexpr double button_reach = 20;
constexpr double empty_alpha = 0.5;
constexpr vec2 count_offset{-10, 0};
constexpr sprite_style plate_style{.scale = uniform(0.8), .alpha = 0.8};
enum plate_frame { plate, lit_plate };
enum missile_frame { grenade_picture, meat_picture };

struct icon_sizes {
    double in_use;
    double idle;
    double shrink_step;
};
constexpr icon_sizes gun_icon{1.2, 0.9, 0.05};
constexpr icon_sizes katana_icon{1, 0.7, 0.1};
constexpr double grow_step = 0.1;
constexpr double tilt_in_use = 24;
constexpr double tilt_step = 4;
constexpr double second_pistol_tilt = 30;

weapon_slot slot_of(touch_button button) {
    if (button == touch_button::melee) return weapon_slot::melee;
    // Whatever is neither melee nor wp1 counts as the second slot, so ask this for weapon buttons
    // only.
    return button == touch_button::wp1 ? weapon_slot::first : weapon_slot::second;
}

}  // namespace

void layout_bound_button::on_create() {
    depth = depths::controls;
    // Read once, when the button is created. place_ stays in view coordinates, and end_step()
    // converts it anew each time because the view can move.
    place_ = stored_place(game(), role);
}

rect layout_bound_button::zone() const { return rect::around(place_, uniform(button_reach)); }

bool layout_bound_button::touched() const {
    // Any pointer counts, so a button works while other fingers are on the sticks.
    return on(platform_kind::touch) && !paused() && input().any_pointer_pressed_in(zone());
}

void layout_bound_button::end_step() {
    position = on_screen(place_);
    visible = role == touch_button::inventory || !one<player>().health.died;
}

int virtual_throw_grenade::stock() const {
    const throwing& throws = one<handgun>().throws;
    return role == touch_button::grenade ? throws.grenades : throws.meat_peace;
}

void virtual_throw_grenade::step() {
    if (!touched() || !one<player>().is_up()) return;
    throwing& throws = one<handgun>().throws;
    if (role == touch_button::grenade) {
        throws.wind_up();
    } else {
        throws.throw_bait();
    }
}

void virtual_throw_grenade::draw(canvas& canvas) {
    // The meat button vanishes when there is none, while the grenade button stays at half opacity
    // and shows its 0.
    if (role == touch_button::meat && stock() == 0) return;
    const missile_frame picture = role == touch_button::meat ? meat_picture : grenade_picture;
    canvas.sprite(spr_throw_button, picture, position, {.alpha = stock() > 0 ? 1 : empty_alpha});
    text_shadowed(canvas, std::to_string(stock()), position + count_offset, {.font = font0, .shadow = {0, 1}});
}

// A gun's icon starts at scale 0, and so is invisible until its slot is first in use. The katana
// starts at its idle size.
virtual_change_weapons::virtual_change_weapons(touch_button which)
    : layout_bound_button(which),
      gun_ico(which == touch_button::melee ? spr_katana_ico : spr_pistol_ico),
      gunscale(which == touch_button::melee ? katana_icon.idle : 0) {}

void virtual_change_weapons::step() {
    auto& hands = one<handgun>();
    if (!touched() || hands.playing()) return;
    const weapon_slot slot = slot_of(role);
    if (slot == weapon_slot::melee) {
        // The katana has a call of its own and is never reloaded.
        hands.take_katana();
    } else if (slot == hands.usedslot && hands.weapon.id != weapon_id::chainsaw) {
        // The chainsaw is excepted from reloading: tapping its slot while it is in use goes on to
        // change_weapon_slot().
        hands.reloads.reload_pressed();
    } else {
        hands.change_weapon_slot(slot);
    }
}

void virtual_change_weapons::animate_icon(bool in_use) {
    const icon_sizes& sizes = role == touch_button::melee ? katana_icon : gun_icon;
    gunangle = approach(gunangle, in_use ? tilt_in_use : 0, tilt_step);
    if (in_use) gunscale = approach(gunscale, sizes.in_use, grow_step);
    // Idle icons only shrink, so a gun not used yet stays at 0 and does not grow to the idle size.
    // A gun takes 12 draws from 0 to 1.2, and 6 from there back to 0.9.
    if (!in_use && gunscale > sizes.idle) gunscale = approach(gunscale, sizes.idle, sizes.shrink_step);
}

void virtual_change_weapons::draw(canvas& canvas) {
    const auto& hands = one<handgun>();
    const weapon_slot slot = slot_of(role);
    if (slot == weapon_slot::melee) {
        if (on(platform_kind::desktop)) return;
    } else {
        const gun held = slot == weapon_slot::first ? hands.slot1 : hands.slot2;
        // An empty slot draws nothing, and its icon's scale and tilt stand still meanwhile.
        if (held.empty()) return;
        // A gun without an icon of its own keeps the picture shown before.
        if (const sprite_id icon = row_of(held.id).icon) gun_ico = icon;
    }

    const bool in_use = slot == hands.usedslot;
    animate_icon(in_use);
    canvas.sprite(spr_slot_button, plate, position, plate_style);
    if (in_use) canvas.sprite(spr_slot_button, lit_plate, position);

    sprite_style icon{.scale = uniform(gunscale), .angle = gunangle, .alpha = gunscale};
    canvas.sprite(gun_ico, 0, position, icon);
    // Two pistols are drawn as the same icon twice; in use, they come to rest at 24 and 54
    // degrees.
    if (slot == weapon_slot::first && gun_ico == spr_pistol_ico && one<player>().dual_wield) {
        icon.angle += second_pistol_tilt;
        canvas.sprite(gun_ico, 0, position, icon);
    }
}

virtual_inventory::virtual_inventory() : layout_bound_button(touch_button::inventory) { sprite = spr_inventory_button; }

void virtual_inventory::on_input() {
    if (paused() || !one<player>().is_up()) return;
    // Acts when the finger lifts, unlike the other buttons, which act on the press.
    const bool tapped = on(platform_kind::touch) && input().any_pointer_released_in(zone());
    const bool by_key = input().pressed(key::i);
    const bool on_console = game().console_pad().pressed(pad_button::select) ||
                            (on(platform_kind::console) && input().pressed(key::backspace));
    if (tapped || by_key || on_console) create<inventory>({});
}

}  // namespace gravewick
