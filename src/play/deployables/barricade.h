#pragma once

#include "play/deployables/deployable.h"

namespace gravewick {

class zombie_parent;

/// Pushes zombies back until they have worn it down.
class barricade final : public deployable {
public:
    static constexpr kind_of<barricade, deployable> kind{"barricade"};
    barricade();

private:
    enum slot { between_blows };

    void step() override;
    void collide() override;
    void draw(canvas& canvas) override;
    bool fits_here() const override;
    bool prompts_when_blocked() const override { return true; }
    /// All the zombies together land only one blow at a time.
    bool canhit() const { return !armed(between_blows); }
    void hold_off(zombie_parent& attacker);

    double myhp = 0;  ///< The damage it has taken; rounded, the frame that it shows.
};

}  // namespace gravewick
