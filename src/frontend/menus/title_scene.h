#pragma once

#include "frame/game_object.h"

namespace gravewick {

/// The picture behind the main menu: the survivor on his hill, and the town's dead on their way to him.
class title_scene final : public game_object {
public:
    static constexpr kind_of<title_scene, game_object> kind{"title_scene"};

    title_scene() { depth = depths::menu_picture; }

private:
    void step() override { ++age; }
    void draw(canvas& canvas) override;

    /// Swings between -1 and 1.
    double swing(double period) const;
    /// The x of something that crosses the view from right to left, again and again.
    double drifted(double start_x, double speed, double margin) const;

    int age = 0;
};

}  // namespace gravewick
