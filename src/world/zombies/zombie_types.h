#pragma once

#include <optional>

#include "frame/game.h"

namespace gravewick {

enum class zombie_type {
    civilian,
    crazy,    ///< Fast, and jumps at whoever is above it.
    fat,      ///< Tough, and bursts.
    doctor,   ///< Has round 15 to himself, and runs off with the player's money.
    swat,     ///< Tough, and fast once its shield is gone.
    zgs,      ///< Never takes the last point of health. No round brings one.
    mummy,    ///< Its bite steals money too.
    spitter,  ///< Spits from afar.
};

inline constexpr int doctor_round = 15;

/// Pictures of a shirt and trousers that are tinted and drawn over a body.
struct zombie_clothing {
    sprite_id torso_sprite{};
    sprite_id pants_sprite{};
};

/// The frames of `spr_bloody_head`.
enum class head_frame { ordinary, mummy, cop, clown, worker, clerk, crazy };

enum class fall_manner {
    plain,
    backward,  ///< It slides back as it falls.
    thud,      ///< It does not fade, and shakes the view when it has fallen.
};

struct corpse_look {
    sprite_id whole{};
    sprite_id headless{};
    zombie_clothing clothes{};
    fall_manner manner = fall_manner::plain;
};

/// What a zombie looks like, alive and dead. Where there is no headless picture the whole one serves.
struct zombie_look {
    sprite_id whole{};
    sprite_id headless{};
    zombie_clothing clothes{};
    corpse_look corpse{};
    head_frame head = head_frame::ordinary;
    std::optional<double> play_speed{};        ///< Of an act that it goes through. A walk keeps time with its feet.
    const zombie_look* splits_into = nullptr;  ///< The act of having its legs shot off, if it has one.
    const zombie_look* crawls_as = nullptr;    ///< Only on that act: what is left at the end of it.
};

extern const zombie_look spitting_look;

/// How a bullet takes its head off.
enum class head_zone { none, above_neck, pinpoint };

struct zombie_type_row {
    std::optional<int> from_round{};  ///< Without companions; each of them brings it a round sooner.
    std::optional<double> speed{};    ///< In place of the round's.
    double toughness = 1;             ///< Times the round's hit points.
    std::optional<double> hp{};       ///< In place of the round's.
    head_zone head = head_zone::none;
    const zombie_look* look = nullptr;
};

const zombie_type_row& row_of(zombie_type type);

/// One of the types that this round has, each as likely as the others.
zombie_type choose_zombie_type(game& game, int fatsos);
/// A civilian who is `unique` belongs to the map, if the map has a look of its own.
const zombie_look& choose_civilian_look(game& game, bool unique);

}  // namespace gravewick
