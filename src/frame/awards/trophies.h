#pragma once

#include <array>
#include <string_view>

#include "frame/choices.h"

namespace gravewick {

enum class trophy_id {
    popping_heads,
    medic,
    rich,
    bloodwaster,
    meaty_strike,
    massacre,
    rank_10,
    rank_30,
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

enum class points_notice { shown, none };

struct trophy_row {
    std::string_view banner;
    int vok_points;
    points_notice notice = points_notice::shown;
    bool exports_profile = false;
};

/// By trophy id, which is also the frame of `spr_trophys`.
inline constexpr std::array<trophy_row, 25> trophies{{
    {"POPPI'N HEADS!", 8},
    {"MEDIC!", 8},
    {"I'M RICH!", 8},
    {"BLOODWASTER!", 10},
    {"SUCH AN MEATY STRIKE!", 8, points_notice::none},
    {"MASSACRE", 10, points_notice::none},
    {"RANK 10!", 10},
    {"RANK 30!", 10},
    {"1 HOUR", 4, points_notice::shown, true},
    {"5 HOURS!?", 8, points_notice::shown, true},
    {"10 HOURS!?", 14, points_notice::shown, true},
    {"15 HOURS!?", 20, points_notice::shown, true},
    {"BACK IN THE GRAVE!", 10, points_notice::shown, true},
    {"WHERE'S WALDO?", 20},
    {"HACK'N SLASH", 10, points_notice::none},
    {"TANK DISPENCER", 14, points_notice::none},
    {"YOU SMELL THAT", 6, points_notice::none},
    {"IMA FIRE LAZORH", 20, points_notice::none},
    {"MAH BOOMSTICK", 10},
    {"FREEMAN", 6},
    {"DUMBASS", 4},
    {"U STUCK?", 6},
    {"HIDE AND SEEK", 6},
    {"AIR KILL", 4},
    {"MY MONEY", 16},
}};

constexpr const trophy_row& row_of(trophy_id id) { return trophies.at(code_of(id)); }

}  // namespace gravewick
