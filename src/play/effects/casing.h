#pragma once

namespace gravewick {

/// The frames of `spr_shell`.
enum class casing { cartridge, shotgun_shell, hopping_shell };

}  // namespace gravewick
