/*
 * Creates an instance at a position from the name of its kind. A table pairs names with creating
 * functions: a template makes those for kinds that need only a position, and two are written by
 * hand. A name outside the table goes to the game's own creation by name.
 */
#include "drive/creation.h"

#include <algorithm>
#include <array>

#include "frame/awards/vok_points_ingame.h"
#include "play/effects/jumpcloud.h"
#include "play/effects/one_shots.h"
#include "play/effects/prize.h"
#include "play/effects/shell.h"
#include "play/effects/sparkle.h"
#include "play/effects/upgraded_shell.h"
#include "play/effects/xplode_on_wall.h"
#include "play/sources/fridge.h"
#include "world/gore/blood.h"
#include "world/gore/flying_parts.h"
#include "world/gore/gore_chunk.h"
#include "world/gore/headshotdead_zombie.h"
#include "world/objects/lights.h"
#include "world/terrain.h"
#include "world/zombies/zombie_types.h"

namespace drive {
namespace {

using namespace gravewick;

struct recipe {
    std::string_view kind;
    void (*create)(game& game, vec2 position);
};

// The lambda captures nothing, so it converts to the function pointer that a recipe holds. The
// name comes from the kind itself and cannot drift from it.
template <object_kind T>
constexpr recipe plain() {
    return {T::kind.name, [](game& game, vec2 position) { game.create<T>(position); }};
}

// This and the next function supply the arguments that their kinds take beyond the position, which
// plain() cannot pass.
void create_splatter(game& game, vec2 position) { game.create<gore_splatter>(position, 0); }

void create_corpse(game& game, vec2 position) {
    game.create<headshotdead_zombie>(position, choose_civilian_look(game, false).corpse, uniform(1));
}

// Searched from the front by name. A kind that can be created from a position alone needs one
// plain() entry; any other needs a function like the two above.
constexpr auto recipes = std::to_array<recipe>({
    plain<accessory_fridge>(),
    plain<blood_dripping>(),
    plain<blood_on_wall>(),
    plain<bloodyhead>(),
    plain<dark_overlay>(),
    plain<explosion>(),
    plain<gigagirlgannon_poof>(),
    plain<gore_chunk>(),
    plain<gore_screen>(),
    plain<jumpcloud>(),
    plain<poof>(),
    plain<prize>(),
    plain<shell>(),
    plain<small_blood>(),
    plain<solid_parent>(),
    plain<sparkle>(),
    plain<swat_shield>(),
    plain<upgraded_shell>(),
    plain<vok_points_ingame>(),
    plain<xplode_on_wall>(),
    plain<zombie_splatter>(),
    {gore_splatter::kind.name, create_splatter},
    {headshotdead_zombie::kind.name, create_corpse},
});

}  // namespace

void create_by_name(game& game, std::string_view kind, vec2 position) {
    const auto* found = std::ranges::find(recipes, kind, &recipe::kind);
    // The table comes first: a name listed there never reaches the general call below.
    if (found != recipes.end()) return found->create(game, position);
    game.create({.kind = kind, .position = position});
}

}  // namespace drive
