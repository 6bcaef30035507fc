/*
 * Cuts textured quads to a screen of 100 by 80 and checks the polygon that is left: its number of
 * corners, its area, and the texture coordinates and shade at each corner. The expected values
 * come from plain geometry worked out here, apart from the code under test.
 */
#include "platform/video/cut.h"

#include <cmath>

#include <gmock/gmock.h>

namespace {

using engine::rect;

const rect screen{0, 0, 100, 80};

SDL_Vertex corner(float x, float y, float u, float v, Uint8 red = 255) {
    return {{x, y}, {red, 255, 255, 255}, {u, v}};
}

/// A square turned by 45 degrees round (x, y), its texture across it from the top corner, clockwise.
std::array<SDL_Vertex, 4> diamond(float x, float y, float reach) {
    // The order top, right, bottom, left is relied on below, where entries 0, 1 and 3 give the two
    // edges along which the texture runs. The area is twice the square of the reach: 800 for 20.
    return {corner(x, y - reach, 0, 0), corner(x + reach, y, 1, 0), corner(x, y + reach, 1, 1),
            corner(x - reach, y, 0, 1)};
}

// The shoelace formula: the corners must follow the outline, in either direction, and the last
// joins up with the first. No corners give 0.
double area_of(std::span<const SDL_Vertex> corners) {
    double twice = 0;
    for (std::size_t each = 0; each < corners.size(); ++each) {
        const SDL_FPoint& a = corners[each].position;
        const SDL_FPoint& b = corners[(each + 1) % corners.size()].position;
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

struct cut_case {
    const char* name;
    std::array<SDL_Vertex, 4> quad;
    std::size_t corners;
    double area;
};

TEST(cut, keeps_the_part_in_the_area_and_its_texture_where_it_was) {
    // With a reach of 60 the diamond misses each screen corner by 50 + 40 - 60 = 30, which leaves
    // out four triangles of 30 * 30 / 2 = 450. The last diamond has bounds that reach to (5, 5),
    // but its nearest edge runs along x + y = -10, so nothing is left.
    const std::vector<cut_case> cases{
        {"inside", diamond(50, 40, 20), 4, 800},
        {"half across the left side", diamond(0, 40, 20), 3, 400},
        {"half across the right side", diamond(100, 40, 20), 3, 400},
        {"a quarter in at the top left corner", diamond(0, 0, 20), 3, 200},
        {"across the bottom and the right side", diamond(90, 70, 20), 5, 600},
        {"across every side", diamond(50, 40, 60), 8, 100 * 80 - 4 * 450},
        {"outside, within its bounds' reach", diamond(-15, -15, 20), 0, 0},
    };
    for (const cut_case& each : cases) {
        const platform::polygon cut = platform::cut_to(screen, each.quad);
        // Across the bottom and the right side, both cuts meet at (100, 80), hence five corners
        // and not six.
        EXPECT_EQ(cut.count, each.corners) << each.name;
        EXPECT_NEAR(area_of(cut.shown()), each.area, 1e-3) << each.name;
        // The texture is laid across the quad as before: each corner's coordinates are where its place was in it.
        const SDL_Vertex& top = each.quad[0];
        const SDL_Vertex& right = each.quad[1];
        const SDL_Vertex& left = each.quad[3];
        for (const SDL_Vertex& kept : cut.shown()) {
            EXPECT_TRUE(screen.left <= kept.position.x && kept.position.x <= screen.right &&
                        screen.top <= kept.position.y && kept.position.y <= screen.bottom)
                << each.name << " at " << kept.position.x << ' ' << kept.position.y;
            // Projects the corner onto the edge from top to right, as a share of that edge's
            // length. This works because the diamond's edges are at right angles. For the diamond
            // at (0, 40), the bottom corner gives (0 * 20 + 40 * 20) / 800 = 1.
            const float across = ((kept.position.x - top.position.x) * (right.position.x - top.position.x) +
                                  (kept.position.y - top.position.y) * (right.position.y - top.position.y)) /
                                 ((right.position.x - top.position.x) * (right.position.x - top.position.x) +
                                  (right.position.y - top.position.y) * (right.position.y - top.position.y));
            const float down = ((kept.position.x - top.position.x) * (left.position.x - top.position.x) +
                                (kept.position.y - top.position.y) * (left.position.y - top.position.y)) /
                               ((left.position.x - top.position.x) * (left.position.x - top.position.x) +
                                (left.position.y - top.position.y) * (left.position.y - top.position.y));
            EXPECT_NEAR(kept.tex_coord.x, across, 1e-5) << each.name;
            EXPECT_NEAR(kept.tex_coord.y, down, 1e-5) << each.name;
        }
    }
}

TEST(cut, carries_a_shade_along_the_edges_that_it_cuts) {
    // Red from 0 at the left to 200 at the right, cut at the left side where it is a quarter of the way across.
    const std::array<SDL_Vertex, 4> shaded{corner(-25, 10, 0, 0, 0), corner(75, 10, 1, 0, 200),
                                           corner(75, 30, 1, 1, 200), corner(-25, 30, 0, 1, 0)};
    const platform::polygon cut = platform::cut_to(screen, shaded);
    ASSERT_EQ(cut.count, 4U);
    for (const SDL_Vertex& kept : cut.shown()) {
        // The cut is at 25 of 100 across, so red is 200 / 4 = 50. The comparison with 0 is exact:
        // a cut corner must lie on the side itself, not merely near it.
        EXPECT_EQ(kept.color.r, kept.position.x == 0 ? 50 : 200);
        EXPECT_FLOAT_EQ(kept.tex_coord.x, kept.position.x == 0 ? 0.25F : 1.0F);
    }
}

}  // namespace
