/*
 * A phone that rings until the player touches it, then turns into a rising notice and removes
 * itself. The find is kept per map in the profile and written to the saved data, so a phone
 * already found is gone when its map is next created.
 */
#include "world/objects/mobile_phone.h"

#include "baked/fonts.h"
#include "baked/objects.h"
#include "frame/feedback.h"
#include "frame/lettering.h"
#include "frame/maps.h"
#include "play/player/player.h"

namespace gravewick {
namespace {

constexpr double fading_rise = 80;
constexpr double full_rise = 100;
constexpr double ring_speed = 0.4;
constexpr vec2 notice_offset{-52, -2};

}  // namespace

void mobile_phone::on_create() {
    sprite = spr_mobile_phone;
    frame_speed = ring_speed;
    depth = depths::pickup;
    const map_entry* map = current_map(game());
    if (map && map->hides_phone && profile().map_bot.at(map->entry)) remove();
}

void mobile_phone::collide() {
    if (!meets<player>()) return;
    play_vibration(game(), haptic::pulse);
    // The phone lives on as its notice, so it can be touched again; only the first touch may go
    // further.
    if (std::exchange(destroy, true)) return;
    play_sound(game(), snd_shotgun_reload);
    depth = depths::notice;
    add_contact();
}

void mobile_phone::add_contact() {
    const map_entry* map = current_map(game());
    // Marks the map as found and stops if it already was, so one map never counts twice.
    if (!map || !map->hides_phone || std::exchange(profile().map_bot.at(map->entry), true)) return;
    profile().found_bots = std::min(profile().found_bots + 1, max_companions);
    game().data().write("phones", numbered("map", map->entry + 1), 1);
    game().data().write("phones", "total", profile().found_bots);
}

void mobile_phone::draw(canvas& canvas) {
    if (!destroy) return game_object::draw(canvas);
    const double risen = start.y - position.y;
    // Fades by the height risen: half gone at 40 pixels, invisible at 80, removed at 100.
    text_shadowed(canvas, "NEW CONTACT ADDED", position + notice_offset,
                  {.font = font0, .alpha = 1 - risen / fading_rise});
    --position.y;
    if (risen >= full_rise) remove();
}

}  // namespace gravewick
