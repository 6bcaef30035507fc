#pragma once

#include <string>
#include <string_view>

#include "frame/game.h"

/// The profile store, `game::data()`: its first content, its load, reset and export, and the keys that several
/// screens and kinds share.
namespace gravewick {

inline constexpr int max_rank = 9999;
inline constexpr int max_stock = 10;
inline constexpr int max_companions = 3;

/// Creates the store on the first run, otherwise loads it; then writes the export.
void load_profile(game& game);
/// Makes the profile a new player's, keeping the device settings, and goes to the main menu.
void reset_profile(game& game);
/// Writes the export: a copy of the profile in memory, named after the player and never read.
void save_profile(game& game);

/// A key of a numbered family: "item" and 3 give "item3".
std::string numbered(std::string_view stem, int number);

/// A switch of the settings screen. All are on until they are changed.
bool setting(game& game, std::string_view key);

int stock_of(game& game, accessory_id item);
void set_stock(game& game, accessory_id item, int amount);
/// Takes one from the stock, if there is one.
bool take_from_stock(game& game, accessory_id item);

bool is_unlocked(game& game, shop_weapon weapon);
void unlock(game& game, shop_weapon weapon);

int skill_level(game& game, skill_id skill);

/// Lifetime shots and hits of the player.
struct marksmanship {
    /// The hit rate as it is shown: 100 for a hit with every shot, 10 less for each further shot per hit, and 0
    /// without a hit.
    double accuracy_() const;

    int shots = 1;
    int hits = 1;
};
marksmanship stored_marksmanship(game& game);
void store_marksmanship(game& game, const marksmanship& counts);

/// Adds to the lifetime kills.
void count_kill(game& game);
/// Experience is earned in WWZ alone.
void earn_xp(game& game, int amount);
void store_rank(game& game);
void store_play_time(save_file& file, const play_time& time);

std::string_view rank_title(int rank_level);

}  // namespace gravewick
