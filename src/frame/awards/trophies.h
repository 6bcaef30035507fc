/*
 * Ties each trophy to its texts, its pay and the way its award is announced. The numeric value of
 * a `trophy_id` is the index of its row in `trophies`, and `award_trophy` uses the same number for
 * the profile flag and the stored key, so the enumeration and the table must change together.
 */
#pragma once

#include <array>
#include <string_view>

#include "frame/choices.h"

namespace gravewick {

// The order is part of the stored data: `medic` is 1 and is saved under "1". A new trophy belongs
// at the end, with a row in the same place and a larger array size; inserted earlier, it would
// shift the meaning of the keys already stored.
enum class trophy_id {
    popping_heads,
    medic,
    rich,
    bloodwaster,
    meaty_strike,
    // Its row bears the name "GET YOUR HANDS DIRTY!"; only the banner text says "MASSACRE".
    massacre,
    rank_10,
    rank_30,
    // From here through `back_in_the_grave` the rows set `exports_profile`, so `award_trophy`
    // saves the profile after paying.
    one_hour,
    five_hours,
    ten_hours,
    fifteen_hours,
    back_in_the_grave,
    waldo,
    hack_n_slash,
    tank_dispencer,
    you_smell_that,
    fire_lazorh,
    boomstick,
    freeman,
    dumbass,
    stuck,
    hide_and_seek,
    air_kill,
    my_money,
};

// With `none` the points are still credited; only the `vok_points_ingame` instance is left out.
enum class points_notice { shown, none };

struct trophy_row {
    std::string_view name;
    std::string_view description;  ///< It promises less than the trophy pays.
    std::string_view banner;
    // This is the amount credited, whatever the description says: `medic` promises 2 and pays 8,
    // unless it is awarded with `trophy_pay::nothing`.
    int vok_points;
    points_notice notice = points_notice::shown;
    // Rows are filled by position, so one that sets this must spell out its notice as well, even
    // when that is the default.
    bool exports_profile = false;
};

/// By trophy id, which is also the frame of `spr_trophys`.
inline constexpr std::array<trophy_row, 25> trophies{{
    {"POPPI'N HEADS!", "Get 100 headshots in#one game.#(Reward: 4 VOK-Points)", "POPPI'N HEADS!", 8},
    {"MEDIC!", "Help your friend in need.#(Reward: 2 VOK-Points)", "MEDIC!", 8},
    {"I'M RICH!", "Get atleast 5000 in#one mach.#(Reward: 4 VOK-Points)", "I'M RICH!", 8},
    {"BLOODWASTER!", "Fight your way to#round 20.#(Reward: 5 VOK-Points)", "BLOODWASTER!", 10},
    {"SUCH AN MEATY STRIKE!", "Get 3 meats#strike from the fridge#(Reward: 3 VOK-Points)", "SUCH AN MEATY STRIKE!", 8,
     points_notice::none},
    {"GET YOUR HANDS DIRTY!", "Kill 15 zombies with katana,#and 25 with saw#in ONE match.#(Reward: 5 VOK-Points)",
     "MASSACRE", 10, points_notice::none},
    {"RANK 10!", "Get promoted to rank 10!#(Reward: 5 VOK-Points)", "RANK 10!", 10},
    {"RANK 30!", "Get promoted to rank 30!#(Reward: 5 VOK-Points)", "RANK 30!", 10},
    {"ONE HOUR!", "You have played Gravewick for#an hour!(Reward: 2 VOK-Points)", "1 HOUR", 4, points_notice::shown,
     true},
    {"5 HOURS!", "You have WASTED 5 hours#of your life!#(Reward: 4 VOK-Points)", "5 HOURS!?", 8, points_notice::shown,
     true},
    {"10 HOURS!?", "And still going?!#(Reward: 7 VOK-Points)", "10 HOURS!?", 14, points_notice::shown, true},
    {"15 HOURS!?", "Go see your friends!#(Reward: 10 VOK-Points)", "15 HOURS!?", 20, points_notice::shown, true},
    {"GET BACK IN DA GRAVE!", "Kill 5 thousand zombies.#(total)#(Reward: 5 VOK-Points)", "BACK IN THE GRAVE!", 10,
     points_notice::shown, true},
    {"WHERE'S WALDO?", "HIDDEN TROPHY#(Reward: 10 VOK-Points)", "WHERE'S WALDO?", 20},
    {"HACK'N SLASH", "Slice 53 zombies in a single game#(Reward: 5 VOK-Points)", "HACK'N SLASH", 10,
     points_notice::none},
    {"TANK DISPENCER", "Encounter all 3 tanks and get rid of them.#What did you expect?#(Reward: 7 VOK-Points)",
     "TANK DISPENCER", 14, points_notice::none},
    {"YOU SMELL THAT?", "Grill 50 zombies with flame in a single game#(Reward: 3 VOK-Points)", "YOU SMELL THAT", 6,
     points_notice::none},
    {"IMA FIRE WITH MAH LAZOR!", "Get the GiGaGirlGannon and#kill 10 zombies within 10 seconds#(Reward: 10 VOK-Points)",
     "IMA FIRE LAZORH", 20, points_notice::none},
    {"MAH BOOMSTICK", "Get a shotgun and make#50 zombies crawl in front of you#(Reward: 5 VOK-Points)", "MAH BOOMSTICK",
     10},
    {"I WANT TO BE FREE", "Open all the areas in a single game#(Reward: 3 VOK-Points)", "FREEMAN", 6},
    {"I'M NOT A WISE MAN", "Get yourself killed with a grenade#Dumbass#(Reward: 2 VOK-Points)", "DUMBASS", 4},
    {"WHERE AM I GOING", "Stand still for 30 seconds,#wondering about your life#(Reward: 3 VOK-Points)", "U STUCK?", 6},
    {"HIDE AND SEEK", "Find the fridge and make it disappear.#Repeat 3 times#(Reward: 3 VOK-Points)", "HIDE AND SEEK",
     6},
    {"AIR KILL", "Zombies are not ment to fly.#Make them stop!#(Reward: 2 VOK-Points)", "AIR KILL", 4},
    {"MY MONEY",
     "Kill the mysterious doctor before he gets you#(Don't listen to that 'yeah, I get you' bullshit!)#(Reward: 8 "
     "VOK-Points)",
     "MY MONEY", 16},
}};

// An id without a row makes `at` throw instead of reading past the table.
constexpr const trophy_row& row_of(trophy_id id) { return trophies.at(code_of(id)); }

}  // namespace gravewick
