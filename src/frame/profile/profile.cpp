/*
 * Moves the player's progress between the store, `game.profile` and an export file. `load_profile`
 * fills the profile at the start, and the small functions further down then change single keys.
 * Some values, such as kills and rank, live in both places and are written through at once;
 * others, such as stock, unlocks, skills and marksmanship, are read from the store whenever they
 * are asked for. Key names are the contract between the readers and the writers, so a changed stem
 * or first number has to change on both sides.
 */
#include "frame/profile/profile.h"

#include <array>

#include "baked/rooms.h"
#include "frame/profile/outfit.h"

namespace gravewick {
namespace {

constexpr int last_perk = code_of(perk_id::xpl_bullets);

void write_zeros(save_file& file, std::string_view section, std::string_view stem, int first, int last) {
    // Both ends are included: "map", 1 and 3 write map1, map2 and map3. An empty stem leaves the
    // bare number as the key.
    for (int number = first; number <= last; ++number) file.write(section, numbered(stem, number), 0);
}

void write_zeros(save_file& file, std::string_view section, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) file.write(section, key, 0);
}

/// What a first run and a reset both store.
void write_new_player(save_file& data) {
    // Taking the values from a default `profile_state` keeps the new store equal to the profile
    // that `load_profile` has just cleared.
    const profile_state fresh;
    data.write("rank", "name", fresh.rank_name);
    data.write("rank", "level", fresh.rank_level);
    data.write("rank", "XP", fresh.rank_xp);
    data.write("rank", "points", fresh.vok_points);
    // One shot and one hit match the defaults of `marksmanship` and show as an accuracy of 100.
    data.write("rank", "shots", 1);
    data.write("rank", "hits", 1);
    data.write("rank", "rank", "recruit");
    write_zeros(data, "content", "map", 1, 3);
    write_zeros(data, "phones", {"map1", "map2", "map3", "total"});
    write_zeros(data, "trophys", "", 0, 25);
    write_zeros(data, "perks", "", 1, last_perk);
    write_zeros(data, "challenges", "", 0, 7);
    write_zeros(data, "clothing", {"hair", "torso", "pants"});
    store_play_time(data, fresh.time);
}

/// Reads the keys `stem` + `first_key` and onward into the flags from `first_index` on.
template <std::size_t Count>
void read_flags(save_file& data, std::string_view section, std::string_view stem, int first_key,
                std::array<bool, Count>& flags, std::size_t first_index) {
    // The key number and the index run side by side but may start apart: for phones, "map1" fills
    // flag 0, while for perks key "1" fills flag 1. Flags before `first_index` keep their value,
    // and the array's size ends the loop.
    for (std::size_t index = first_index; index < Count; ++index) {
        flags.at(index) = data.flag(section, numbered(stem, first_key++));
    }
}

void read_progress(save_file& data, profile_state& profile) {
    profile.rank_name = data.text("rank", "name", "stranger");
    profile.rank_level = data.whole("rank", "level", 1, {1, max_rank});
    profile.rank_xp = data.whole("rank", "XP", 1);
    profile.vok_points = data.whole("rank", "points", 0);
    profile.kills = data.whole("rank", "kills", 0);
    profile.perk_selected = perk_id{data.whole("rank", "selected_perk", 0, {0, last_perk})};
    read_flags(data, "trophys", "", 0, profile.trophy, 0);
    read_flags(data, "perks", "", 1, profile.perk, 1);
    read_flags(data, "content", "map", 1, profile.content_m, 1);
    read_flags(data, "phones", "map", 1, profile.map_bot, 0);
    profile.found_bots = data.whole("phones", "total", 0, {0, max_companions});
    // The loop variable is a reference, so each assignment lands in the profile. Keys start at
    // "0", like the array.
    for (int entry = 0; cup_level & cups : profile.cha) {
        cups = cup_level{data.whole("challenges", std::to_string(entry++), 0, {0, code_of(cup_level::best)})};
    }
    profile.clothing_hair = data.whole("clothing", "hair", 0, {0, total_hair_amount});
    profile.clothing_torso = data.whole("clothing", "torso", 0, {0, total_torso_amount});
    profile.pants_color = colour::from_stored(data.whole("clothing", "pants", 0, {0, colours::white.stored()}));
    profile.time = {data.whole("time", "hour", 0), data.whole("time", "minute", 0, {0, 59}),
                    data.whole("time", "second", 0, {0, 59})};
}

void read_settings(save_file& data, profile_state& profile) {
    profile.control_scheme = stick_scheme{data.whole("game", "control_scheme", 1, {1, 2})};
    profile.vibration = data.flag("settings", "vibration", true);
    profile.pointsgiven = data.flag("settings", "advertiseus");
    profile.likeus = data.flag("settings", "likeus");
}

/// Nothing reads these two keys any more, but the store has always had them.
void refresh_old_mission_keys(game& game) {
    save_file& data = game.data();
    // An absent amount counts as 0 too. Once drawn, the number stays through later starts, until
    // `reset_profile` zeroes it and the next load draws again.
    if (data.whole("todo", "todo_amount", 0) == 0) {
        data.write("todo", "todo_amount", game.random().one_of({20, 30, 50, 70}));
    }
    data.write("todo", "todo_amount_current", 0);
}

std::string export_file_name(std::string name) {
    constexpr std::string_view forbidden = "/\\:*?\"<>|\x7f";
    std::erase_if(name, [&](char each) {
        // The cast matters where `char` is signed: bytes from 0x80 up, as in UTF-8 letters, would
        // be negative there and be dropped as control characters. "A/B:1" gives "AB1.vokpro". The
        // name is a copy, so the profile keeps its own spelling.
        return static_cast<unsigned char>(each) < ' ' || forbidden.find(each) != std::string_view::npos;
    });
    return name + ".vokpro";
}

std::string stock_key(accessory_id item) { return numbered("item", code_of(item)); }
std::string unlock_key(shop_weapon weapon) { return numbered("weapon", code_of(weapon)); }

}  // namespace

void load_profile(game& game) {
    constexpr double ranks_per_accuracy = 50;
    save_file& data = game.data();
    // Starts from defaults, since a first run reads no progress back: `write_new_player` stores
    // these same values.
    game.profile = {};
    if (data.exists()) {
        read_progress(data, game.profile);
        refresh_old_mission_keys(game);
    } else {
        write_new_player(data);
        // Goes on where the perk zeros of `write_new_player` stop.
        write_zeros(data, "perks", "", last_perk + 1, 11);
        data.write("this is for you", "cheater", "Fucking filthy cheater, aren't you..");
    }
    read_settings(data, game.profile);
    // Rank 25 gives 0.5. The divisor is a double, so the fraction survives. This has to follow
    // `read_progress`, which sets the rank.
    game.profile.accuracy = game.profile.rank_level / ranks_per_accuracy;
    save_profile(game);
}

void reset_profile(game& game) {
    save_file& data = game.data();
    // The reset overwrites key by key instead of removing the store. The "settings" section and
    // "control_scheme" are not among these keys, which is how the device settings outlast it.
    write_new_player(data);
    write_zeros(data, "rank", {"kills", "selected_perk", "skillpoints"});
    write_zeros(data, "rank", "skill", 1, skill_count);
    // Continues the range of `write_new_player`, which covers map1 to map3; the trophies below go
    // on from 26 in the same way.
    write_zeros(data, "content", "map", 4, 6);
    write_zeros(data, "weaponry", "weapon", 0, 49);
    write_zeros(data, "fav_weapon", "weapon", 0, 49);
    write_zeros(data, "clothing", {"ppants"});
    write_zeros(data, "clothing", "hair_", 1, 50);
    write_zeros(data, "clothing", "torso_", 1, 50);
    for (int number = 1; number <= max_companions; ++number) {
        for (const auto* key : {"hair", "torso", "ppants"}) data.write("clothing", companion_key(number, key), 0);
        data.write("clothing", companion_key(number, "name"), default_companion_name(number));
    }
    write_zeros(data, "trophys", "", 26, 49);
    write_zeros(data, "accessories", "item", 0, 49);
    write_zeros(data, "todo", {"todo", "todo_amount", "todo_amount_current"});
    data.write("this is for you", "cheater",
               "If you are reading this, it means that you tried to cheat, right? Well, go ahead. Oh, and BTW: because "
               "you are an cheater, try what happens when you write 'bankvaultpour' during the game ;)");

    // The new profile is built from the old accuracy before it is assigned, and every other field
    // falls back to its default. `read_settings` must therefore come after this line, or the
    // control scheme and the other settings would be lost from memory.
    game.profile = {.accuracy = game.profile.accuracy};
    read_settings(data, game.profile);
    game.go_to(room_main_menu);
}

void save_profile(game& game) {
    const profile_state& profile = game.profile;
    save_file& file = game.saves().file(export_file_name(profile.rank_name));
    file.write("rank", "name", profile.rank_name);
    file.write("rank", "level", profile.rank_level);
    file.write("rank", "XP", profile.rank_xp);
    for (const int entry : {1, 2}) file.write("content", numbered("map", entry), profile.content_m.at(entry));
    file.write("clothing", "hair", profile.clothing_hair);
    file.write("clothing", "torso", profile.clothing_torso);
    file.write("clothing", "pants", profile.pants_color.stored());
    // The counters mirror `read_flags`: trophies and challenges count from key "0", while the
    // first `map_bot` flag further down goes to "map1".
    for (int id = 0; const bool earned : profile.trophy) file.write("trophys", std::to_string(id++), earned);
    for (int id = 0; const cup_level cups : profile.cha) file.write("challenges", std::to_string(id++), code_of(cups));
    for (int id = 1; id < last_perk; ++id) file.write("perks", std::to_string(id), profile.perk.at(id));
    store_play_time(file, profile.time);
    file.write("rank", "kills", profile.kills);
    file.write("rank", "points", profile.vok_points);
    file.write("rank", "selected_perk", code_of(profile.perk_selected));
    file.write("game", "control_scheme", code_of(profile.control_scheme));
    for (int map = 1; const bool found : profile.map_bot) file.write("phones", numbered("map", map++), found);
    file.write("phones", "total", profile.found_bots);
}

std::string numbered(std::string_view stem, int number) { return std::string(stem) + std::to_string(number); }

// A key that was never stored reads as on.
bool setting(game& game, std::string_view key) { return game.data().flag("settings", key, true); }

int stock_of(game& game, accessory_id item) {
    // The range of 0 to 10 is applied here, on reading; `set_stock` writes the amount as it gets
    // it.
    return game.data().whole("accessories", stock_key(item), 0, {0, max_stock});
}

void set_stock(game& game, accessory_id item, int amount) { game.data().write("accessories", stock_key(item), amount); }

bool take_from_stock(game& game, accessory_id item) {
    const int stock = stock_of(game, item);
    if (stock > 0) set_stock(game, item, stock - 1);
    // Answers from the amount before the taking: a stock of 1 is written as 0 and gives true,
    // while an empty stock writes nothing and gives false.
    return stock > 0;
}

bool is_unlocked(game& game, shop_weapon weapon) { return game.data().flag("weaponry", unlock_key(weapon)); }

void unlock(game& game, shop_weapon weapon) { game.data().write("weaponry", unlock_key(weapon), 1); }

int skill_level(game& game, skill_id skill) {
    // Only a generous upper bound for the stored number, not the highest level on sale.
    constexpr double far_beyond_any_shop = 100;
    return game.data().whole("rank", numbered("skill", code_of(skill)), 0, {0, far_beyond_any_shop});
}

double marksmanship::accuracy_() const {
    if (hits == 0) return 0;
    // With 30 shots and 10 hits, 3 shots per hit cost 20 and leave 80. From 11 shots per hit on,
    // the result stays at 0. The cast keeps the fraction: 15 shots for 10 hits give 95, where
    // whole numbers would give 100.
    return std::max(0.0, 100 - (static_cast<double>(shots) / hits * 10 - 10));
}

marksmanship stored_marksmanship(game& game) {
    const marksmanship fresh;
    return {game.data().whole("rank", "shots", fresh.shots), game.data().whole("rank", "hits", fresh.hits)};
}

void store_marksmanship(game& game, const marksmanship& counts) {
    game.data().write("rank", "shots", counts.shots);
    game.data().write("rank", "hits", counts.hits);
}

// Raises the count in memory first and stores the new total, so the two stay equal after each
// kill.
void count_kill(game& game) { game.data().write("rank", "kills", ++game.profile.kills); }

void earn_xp(game& game, int amount) {
    if (!game.in_mode(game_mode::wwz)) return;
    game.profile.rank_xp += amount;
    // Stores the level along with the experience, but does not raise it.
    store_rank(game);
}

void store_rank(game& game) {
    game.data().write("rank", "level", game.profile.rank_level);
    game.data().write("rank", "XP", game.profile.rank_xp);
}

// Takes the file as a parameter because both the store and the export are written through it.
void store_play_time(save_file& file, const play_time& time) {
    file.write("time", "hour", time.hours);
    file.write("time", "minute", time.minutes);
    file.write("time", "second", time.seconds);
}

std::string_view rank_title(int rank_level) {
    constexpr int ranks_per_title = 5;
    constexpr std::array titles{"nobody",       "recruit",      "soldier",        "butcher",       "serial killer",
                                "blood waster", "crazy madman", "get a life....", "God, I assume?"};
    // Rank 12 gives index 2, "soldier". The last title starts at rank 40, and the minimum holds
    // all higher ranks there instead of letting `at` throw. The returned view points to a string
    // literal, so it outlives the local array.
    return titles.at(std::min<std::size_t>(rank_level / ranks_per_title, titles.size() - 1));
}

}  // namespace gravewick
