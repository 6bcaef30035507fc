#pragma once

#include "bake/sound/recipe.h"
#include "bake/sound/signal.h"

namespace bake::sound {

/// Cooks a recipe into a mono signal.
samples render_effect(const recipe& sound);

}  // namespace bake::sound
