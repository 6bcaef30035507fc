#pragma once

#include "play/effects/shell.h"

namespace gravewick {

/// The upgraded pump shotgun's shell: it hops toward the nearest zombie for a while, then blows up.
class upgraded_shell final : public ejected_case {
public:
    static constexpr kind_of<upgraded_shell, ejected_case> kind{"upgraded_shell"};
    upgraded_shell() : ejected_case(casing::hopping_shell) {}

private:
    void on_create() override;
    void step() override;
    void collide() override;
    void on_destroy() override;
    void hop();

    int alarmi = 50;  ///< Frames of play until it starts to fade.
};

}  // namespace gravewick
