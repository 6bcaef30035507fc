#pragma once

#include "world/gore/gore_budget.h"

/// Blood in the air and on the walls. None of it appears while gore is switched off.
namespace gravewick {

/// A few big drops along a hit.
void spray_blood(game& game, vec2 at, double direction);
/// A fine jet, as from a neck.
void spurt_blood(game& game, vec2 at, double direction, int drops);
/// One droplet that sticks to the wall behind.
void fling_droplet(game& game, vec2 at, double direction);

/// The stain that a death leaves.
class blood_on_wall final : public counted_gore {
public:
    static constexpr kind_of<blood_on_wall, counted_gore> kind{"blood_on_wall"};

private:
    void on_create() override;
    void step() override;

    double scale_add = 0;  ///< The size that it spreads to.
    int alarmi = 0;        ///< Frames until it fades.
};

class small_blood final : public game_object {
public:
    static constexpr kind_of<small_blood, game_object> kind{"small_blood"};

private:
    enum slot { lasts, splash };

    void on_create() override;
    void on_timer(int slot) override;
    void step() override;

    bool fly = true;
};

/// What drips from a flying chunk.
class blood_dripping final : public game_object {
public:
    static constexpr kind_of<blood_dripping, game_object> kind{"blood_dripping"};
    blood_dripping();

private:
    void on_outside_room() override { remove(); }
    void collide() override;
};

}  // namespace gravewick
