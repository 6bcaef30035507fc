// The baked darkness of the late rounds, through the real renderer, over a white room.

#include <algorithm>
#include <array>
#include <string_view>

#include <gtest/gtest.h>

#include "baked/effects.h"
#include "platform/video/offscreen.h"

namespace {

using namespace engine;

constexpr std::array<std::string_view, 1> groups{"effects"};
constexpr room_layout white_room{.name = "white", .background = colours::white, .atlases = groups};
constexpr rect view{0, 0, 480, 320};
constexpr int corner = 16;  ///< The side of the square measured in each corner of the view.

class night : public testing::Test {
protected:
    /// The night as the overlay stands at `alpha` round a player at `at`.
    void show(double alpha, vec2 at) {
        canvas picture;
        picture.begin(white_room, view);
        picture.sprite(gravewick::spr_dark_overlay, 0, at, {.alpha = alpha});
        pixels_ = screen_.render(picture);
    }

    /// The mean brightness of a square, from 0 to 1.
    double light(int left, int top, int side) const {
        double sum = 0;
        for (int y = top; y < top + side; ++y) {
            const auto* row = static_cast<const Uint8*>(pixels_->pixels) + y * pixels_->pitch;
            for (int x = left * 3; x < (left + side) * 3; ++x) sum += row[x];
        }
        return sum / (side * side * 3 * 255.0);
    }
    double brightest_corner() const {
        return std::max({light(0, 0, corner), light(far_right, 0, corner), light(0, far_down, corner),
                         light(far_right, far_down, corner)});
    }

    static constexpr int far_right = 480 - corner;
    static constexpr int far_down = 320 - corner;

    platform::offscreen screen_{480, 320};
    platform::surface_ptr pixels_;
};

TEST_F(night, at_its_darkest_hides_the_corners_and_leaves_the_player_a_clear_circle) {
    const vec2 centre = view.centre();
    show(0.1, centre);
    const double first_round_corners = brightest_corner();
    show(1, centre);
    EXPECT_LT(brightest_corner(), 0.2 * first_round_corners);
    EXPECT_GT(light(240 - 60, 160 - 60, 120), 0.95) << "where the player fights";

    // The edge of the circle is soft: no ring shows between the player and the edge of the view.
    double before = 1;
    for (int x = 240; x + 8 <= 480; x += 8) {
        const double here = light(x, 156, 8);
        EXPECT_LE(here, before + 0.01) << x;
        EXPECT_GT(here, before - 0.12) << x;
        before = here;
    }
    EXPECT_GT(light(240 + 120, 156, 8), 0.3) << "a zombie on its way is seen";
}

TEST_F(night, reaches_across_the_view_from_a_player_at_its_edge) {
    show(1, view.top_left());
    EXPECT_LT(light(far_right, far_down, corner), 0.12);
    show(1, {480, 320});
    EXPECT_LT(light(0, 0, corner), 0.12);
}

}  // namespace
