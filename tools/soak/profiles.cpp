/*
 * Builds the text of an ini file from numbers drawn between fixed bounds; all draws come from the
 * caller's source, so the order of the calls decides which key gets which number.
 */
#include "soak/profiles.h"

#include "engine/ini.h"
#include "frame/profile/outfit.h"
#include "frame/profile/profile.h"

namespace soak {

using namespace gravewick;

std::string veteran_profile(random_source& chance) {
    ini_document file;
    const auto set = [&](std::string_view section, std::string_view key, int low, int high) {
        file.set(section, key, std::to_string(chance.whole(low, high)));
    };
    // The last number is included: a last of 3 writes four keys, numbered 0 to 3.
    const auto set_each = [&](std::string_view section, std::string_view stem, int last, int low, int high) {
        for (int number = 0; number <= last; ++number) set(section, numbered(stem, number), low, high);
    };
    // Bounds the selected perk and also numbers the last perk key, so both cover the same codes.
    constexpr int last_perk = code_of(perk_id::xpl_bullets);

    file.set("rank", "name", "veteran");
    set("rank", "level", 10, max_rank);
    set("rank", "points", 0, 500);
    set("rank", "kills", 0, 20'000);
    set("rank", "skillpoints", 0, 20);
    set("rank", "selected_perk", 0, last_perk);
    set_each("rank", "skill", skill_count, 0, 10);
    set_each("perks", "", last_perk, 0, 1);
    set_each("trophys", "", 25, 0, 1);
    set_each("challenges", "", 7, 0, code_of(cup_level::best));
    // Equal bounds leave nothing to chance: the four map keys always get 1.
    set_each("content", "map", 3, 1, 1);
    set_each("phones", "map", max_companions, 1, 1);
    set("phones", "total", max_companions, max_companions);
    set_each("weaponry", "weapon", code_of(shop_weapon::dom), 1, 1);
    set_each("accessories", "item", code_of(accessory_id::fridgenator), 0, 9);
    set("clothing", "hair", 0, total_hair_amount);
    set("clothing", "torso", 0, total_torso_amount);
    for (const auto* key : {"performance", "gore", "effects", "vibration"}) set("settings", key, 0, 1);
    set("game", "control_scheme", 1, 2);
    return file.text();
}

}  // namespace soak
