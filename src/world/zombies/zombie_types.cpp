#include "world/zombies/zombie_types.h"

#include <array>
#include <vector>

#include "baked/rooms.h"
#include "baked/zombies.h"

namespace gravewick {
namespace {

constexpr corpse_look civilian_corpse{spr_civil_zombie1_die,
                                      spr_civil_zombie1_die_headless,
                                      {spr_civil_zombie_die_torso, spr_civil_zombie_die_pants},
                                      fall_manner::backward};
constexpr zombie_look crawler_look{
    .whole = spr_zombie_crawler,
    .headless = spr_crawler_zombie_headless,
    .clothes = {.torso_sprite = spr_crawler_torso},
    .corpse = {spr_crawler_die, spr_crawler_die_headless, {.torso_sprite = spr_crawler_die_torso}}};
constexpr zombie_look splitting_look{.whole = spr_zombie_split,
                                     .headless = spr_zombie_split_headless,
                                     .clothes = {spr_zombie_split_torso, spr_zombie_split_pants},
                                     .corpse = civilian_corpse,
                                     .play_speed = 1,
                                     .crawls_as = &crawler_look};

constexpr corpse_look clerk_corpse{
    spr_clerk_die, spr_clerk_die_headless, {spr_clerk_die_torso, spr_clerk_die_pants}, fall_manner::backward};
constexpr zombie_look crawling_clerk_look{
    .whole = spr_clerk_crawler,
    .headless = spr_clerk_crawler_headless,
    .clothes = {.torso_sprite = spr_clerk_crawler_torso},
    .corpse = {spr_clerk_crawler_die, spr_clerk_crawler_die_headless, {.torso_sprite = spr_clerk_crawler_die_torso}},
    .head = head_frame::clerk};
constexpr zombie_look splitting_clerk_look{.whole = spr_clerk_split,
                                           .headless = spr_clerk_split_headless,
                                           .clothes = {spr_clerk_split_torso, spr_clerk_split_pants},
                                           .corpse = clerk_corpse,
                                           .head = head_frame::clerk,
                                           .play_speed = 1,
                                           .crawls_as = &crawling_clerk_look};

constexpr std::array civilians{
    zombie_look{.whole = spr_civil_zombie1,
                .headless = spr_civil_zombie1_headless,
                .clothes = {spr_civil_zombie1_torso, spr_civil_zombie1_pants},
                .corpse = civilian_corpse,
                .splits_into = &splitting_look},
    zombie_look{.whole = spr_civil_zombie4,
                .headless = spr_civil_zombie4_headless,
                .clothes = {spr_civil_zombie4_torso, spr_civil_zombie4_pants},
                .corpse = clerk_corpse,
                .head = head_frame::clerk,
                .splits_into = &splitting_clerk_look},
};

struct local_look {
    room_id map;
    zombie_look look;
};

constexpr std::array<local_look, 3> locals{{
    {map_test, {spr_cop_zombie, spr_cop_zombie_headless, {}, {spr_cop_die, spr_cop_die_headless}, head_frame::cop}},
    {map_factory, {spr_worker, spr_worker_headless, {}, {spr_worker_die, spr_worker_die_headless}, head_frame::worker}},
    {map_carneval,
     {spr_clown_zombie, spr_clown_zombie_headless, {}, {spr_clown_die, spr_clown_die_headless}, head_frame::clown}},
}};

constexpr zombie_look crazy_look{
    .whole = spr_crazy_zombie,
    .headless = spr_headless_crazy_zombie,
    .clothes = {spr_crazy_zombie_torso, spr_crazy_zombie_pants},
    .corpse = {spr_crazy_zombie_die, spr_crazy_zombie_headless_die, {spr_crazy_die_torso, spr_crazy_die_pants}},
    .head = head_frame::crazy};
constexpr zombie_look fat_look{.whole = spr_fat_zombie, .clothes = {spr_fat_zombie_torso, spr_fat_zombie_pants}};
constexpr zombie_look doctor_look{.whole = spr_zombie_doctor};
constexpr zombie_look swat_look{.whole = spr_swat_noshield, .corpse = {spr_swat_zombie_die}};
constexpr zombie_look mummy_look{.whole = spr_zombie_mummy,
                                 .headless = spr_zombie_mummy_headles,
                                 .corpse = {spr_mummy_die, spr_headles_mummy_die},
                                 .head = head_frame::mummy};

constexpr zombie_look spitter(sprite_id whole, zombie_clothing clothes) {
    return {.whole = whole,
            .clothes = clothes,
            .corpse = {.whole = spr_spitter_die, .clothes = {spr_spitter_die_torso, spr_spitter_die_pants}}};
}
constexpr zombie_look spitter_look = spitter(spr_spitter, {spr_spitter_torso, spr_spitter_pants});

constexpr zombie_look acted(zombie_look look, double play_speed) {
    look.play_speed = play_speed;
    return look;
}

/// By `zombie_type`.
constexpr std::array<zombie_type_row, 8> types{{
    {.from_round = 0, .head = head_zone::above_neck, .look = civilians.data()},
    {.from_round = 10, .speed = 2.5, .toughness = 2.0 / 3, .head = head_zone::pinpoint, .look = &crazy_look},
    {.from_round = 15, .speed = 1.7, .toughness = 3, .look = &fat_look},
    {.speed = 3.6, .hp = 200, .look = &doctor_look},
    {.from_round = 25, .speed = 1.5, .toughness = 3, .look = &swat_look},
    {.look = civilians.data()},
    {.from_round = 20, .toughness = 0.5, .head = head_zone::above_neck, .look = &mummy_look},
    {.from_round = 13, .toughness = 0.5, .look = &spitter_look},
}};

}  // namespace

constexpr zombie_look spitting_look =
    acted(spitter(spr_spitter_attack, {spr_spitter_attack_torso, spr_spitter_attack_pants}), 0.3);

const zombie_type_row& row_of(zombie_type type) { return types.at(code_of(type)); }

zombie_type choose_zombie_type(game& game, int fatsos) {
    constexpr double rounds_per_fatso = 15;
    if (game.match.level == doctor_round) return zombie_type::doctor;

    const int danger = game.match.level + game.match.bots;
    std::vector<zombie_type> choices;
    for (int code = 0; const zombie_type_row& row : types) {
        const zombie_type type{code++};
        const bool too_many = type == zombie_type::fat && fatsos > rounded(danger / rounds_per_fatso);
        if (row.from_round && danger >= *row.from_round && !too_many) choices.push_back(type);
    }
    return game.random().pick(choices);
}

const zombie_look& choose_civilian_look(game& game, bool unique) {
    for (const local_look& local : locals) {
        if (unique && local.map == game.room()) return local.look;
    }
    return game.random().pick(civilians);
}

}  // namespace gravewick
