#include "frame/debug/quick_save.h"

#include <limits>

#include "play/player/player.h"
#include "play/weapons/handgun.h"

namespace gravewick {
namespace {

constexpr value_range rounds{1, 9999};
/// A man saved while down or dead comes back on his feet, with the full health that a revive would give him: the city
/// is a fresh start, and his last one would end at once.
constexpr value_range living_health{std::numeric_limits<double>::min(), ally_parent::full_health};
constexpr value_range pocketful{0, 999};

save_file& file_of(game& game) { return game.saves().file("settings.ini"); }

}  // namespace

void quick_save(game& game) {
    const auto& hands = game.one<handgun>();
    save_file& file = file_of(game);
    file.write("game", "load", 1);
    file.write("game", "current_round", game.match.level);
    file.write("game", "current_money", game.match.money);
    file.write("game", "current_hp", game.one<player>().hp);
    file.write("game", "weapon1", hands.slot1.code());
    file.write("game", "weapon2", hands.slot2.code());
    file.write("game", "grenades", hands.throws.grenades);
    file.write("game", "meat", hands.throws.meat_peace);
}

bool claim_quick_save(game& game) {
    if (!file_of(game).flag("game", "load")) return false;
    file_of(game).write("game", "load", 0);
    return true;
}

void load_quick_save(game& game) {
    auto& hands = game.one<handgun>();
    save_file& file = file_of(game);
    game.match.level = file.whole("game", "current_round", 1, rounds);
    game.match.money = file.number("game", "current_money", 50);
    game.one<player>().hp = file.number("game", "current_hp", ally_parent::full_health, living_health);
    hands.slot1 = gun::from_code(file.whole("game", "weapon1", 0)).value_or(gun{weapon_id::pistol});
    hands.slot2 = gun::from_code(file.whole("game", "weapon2", 0)).value_or(gun{});
    hands.throws.grenades = file.whole("game", "grenades", 2, pocketful);
    hands.throws.meat_peace = file.whole("game", "meat", 0, pocketful);
}

bool flying_heads_setting(game& game) { return file_of(game).flag("settings", "flyingheads", true); }

}  // namespace gravewick
