#pragma once

#include "play/effects/casing.h"
#include "play/effects/debris.h"

namespace gravewick {

/// Something that a gun throws out: it fades once its timer has run. All such things share one
/// live count, and none is made outside the view.
class ejected_case : public debris {
protected:
    enum slot { start_fading };

    explicit ejected_case(casing look) : look_(look) {}

    /// Counts itself, and is removed at once if that makes more than `most`.
    void eject(int most);
    void clink();

    void on_timer(int /*slot*/) override { alphing = true; }
    void step() override;
    void on_outside_room() override { remove(); }
    void on_destroy() override { --match().ammo_stuff; }

private:
    casing look_;
    bool alphing = false;  ///< Fading.
};

/// A spent casing.
class shell final : public ejected_case {
public:
    static constexpr kind_of<shell, ejected_case> kind{"shell"};
    explicit shell(casing look = casing::cartridge) : ejected_case(look) {}

private:
    void on_create() override;
    void collide() override;
};

}  // namespace gravewick
