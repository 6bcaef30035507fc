#pragma once

#include <optional>

#include "frame/game_object.h"

namespace gravewick {

/// The picker for the defences bought in the accessory shop. Play stands still while it is open.
class inventory final : public game_object {
public:
    static constexpr kind_of<inventory, game_object> kind{"inventory"};

private:
    enum slot { pick };

    void on_create() override;
    void on_timer(int slot) override;
    void on_input() override;
    void draw(canvas& canvas) override;

    bool opener_released() const;
    void read_gamepad();
    void choose(std::optional<int> cell);
    void deploy(accessory_id item);

    int highlighted_ = 0;
    std::optional<int> chosen_;
    bool can_destroy = false;  ///< Whatever opened it has been let go, so it may be closed.
};

}  // namespace gravewick
