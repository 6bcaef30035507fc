/*
 * Bakes a small drawing with a sheet of sprite definitions and checks the bounds, pixels and error
 * messages that come out. The fixture writes the drawing, a test adds its sprite entries through
 * define, and only then asks for a sprite or a complaint. Pixels are looked up in sprite units, so
 * that the expected numbers do not depend on the resolution of the bake. The tests of limbs, clips
 * and atlases need no folder and call the posing, sampling and packing code directly.
 */
#include <gmock/gmock.h>

#include "bake/art/atlas.h"
#include "bake/art/rig.h"
#include "bake/asset_folder.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Colours hold alpha in the top byte, then red, green and blue, so zero is fully transparent.
constexpr std::uint32_t clear = 0;
constexpr std::uint32_t white = 0xffffffff;
constexpr std::uint32_t red = 0xffff0000;
constexpr std::uint32_t blue = 0xff0000ff;

// Scales the point to pixels and then subtracts the frame's left and top, because the box is
// placed around the sprite's origin while at() counts from the picture's own corner. A point
// outside the box reads as clear, so a trimmed frame and a transparent pixel give the same answer.
// Only the first frame is read, and there must be one.
std::uint32_t texel_at(const sprite& item, vec2 point) {
    const image& frame = item.frames.front();
    const vec2 at = point * item.resolution;
    if (!frame.box().encloses(at)) return clear;
    return frame.at(static_cast<int>(at.x - frame.left), static_cast<int>(at.y - frame.top));
}

class sheets : public asset_folder {
protected:
    sheets() {
        write("sprites/test/sheet.svg", svg(R"svg(
            <defs><rect id="square" x="-4" y="-4" width="8" height="8"/>
                  <filter id="blur" x="-2" y="-2" width="5" height="5"><feGaussianBlur stdDeviation="3"/></filter></defs>
            <g id="cloth" transform="translate(200 200)"><use href="#square" fill="#fff"/></g>
            <g id="arm" transform="translate(9 9)"><rect x="-1" y="-8" width="2" height="16" fill="#00f"/></g>
            <g id="ghost" transform="translate(5 5)" opacity="0.5"><use href="#square" x="-300" y="-200"/></g>
            <g id="glow" transform="translate(5 5)"><use href="#square" filter="url(#blur)"/></g>)svg"));
    }

    // The argument is pasted between the braces of "sprites", so it must be a list of JSON members
    // without braces of its own. Each call replaces the whole sheet.json.
    void define(const std::string& sprites) const {
        write("sprites/test/sheet.json", R"({
            "rigs": {"doll": {"bones": [{"name": "body"}, {"name": "arm", "parent": "body"}]}},
            "looks": {"doll": {"rig": "doll",
                               "parts": {"body": {"part": "cloth", "tint": "#ff0000", "tag": "shirt"}, "arm": "arm"}}},
            "clips": {"fall": {"frames": 3, "ground": 32, "keys": {"0": {"body": {"angle": 0}},
                                                                   "100%": {"body": {"angle": 90}}}}},
            "sprites": {)" + sprites + "}}");
    }
};

TEST_F(sheets, parts_are_whole_wherever_they_lie) {
    define(R"("cloth": {"frames": ["cloth"]}, "ghost": {"frames": ["ghost"]}, "glow": {"frames": ["glow"]})");
    // The square reaches 4 units either way from its group's origin, so the group's shift to
    // 200,200 must not show in the bounds.
    EXPECT_EQ(baked("cloth").bounds(), (rect{-4, -4, 4, 4}));
    // Here the offset is inside the group and has to stay: -300 less and plus 4 gives -304 and
    // -296.
    EXPECT_EQ(baked("ghost").bounds(), (rect{-304, -204, -296, -196}));
    // The blur spreads well past the square's edge at 4, and the bounds must grow with it.
    EXPECT_TRUE(baked("glow").bounds().encloses({-9, -9}));
    EXPECT_TRUE(baked("glow").bounds().encloses({9, 9}));
}

TEST_F(sheets, an_overlay_loses_its_tint_and_what_is_drawn_over_it) {
    define(R"("doll": {"look": "doll"}, "shirt": {"like": "doll", "only": ["shirt"]})");
    // The arm is 2 wide and covers x from -1 to 1, so 3,0 shows the tinted cloth and 0,0 the arm.
    EXPECT_EQ(texel_at(baked("doll"), {3, 0}), red);
    EXPECT_EQ(texel_at(baked("doll"), {0, 0}), blue);
    EXPECT_EQ(texel_at(baked("shirt"), {3, 0}), white);
    // The arm is not in the overlay, yet the cloth that it covered stays cut out; otherwise the
    // shirt would be painted over the arm when laid on the doll.
    EXPECT_EQ(texel_at(baked("shirt"), {0, 0}), clear);
    EXPECT_EQ(baked("shirt").bounds(), (rect{-4, -4, 4, 4}));
}

TEST_F(sheets, a_figure_rests_on_the_ground_even_by_a_hidden_bone) {
    define(R"("fall": {"look": "doll", "clip": "fall", "count": 5}, "armless": {"like": "fall", "hide": ["arm"]})");
    const sprite fall = baked("fall");
    // The sprite's own count of 5 overrides the clip's 3 frames.
    ASSERT_EQ(fall.frames.size(), 5U);
    for (const image& frame : fall.frames) EXPECT_NEAR(frame.box().bottom / fall.resolution, 32, 0.4);
    // In the last frame the body is turned by 90 degrees, so the arm, 16 long, lies flat and sets
    // the width.
    EXPECT_EQ(fall.frames.back().width, 16 * fall.resolution);
    // Upright, the arm reaches 8 below the origin, which puts the origin at 32 - 8 = 24. The cloth
    // ends 4 below that, at 28: the hidden arm still holds the figure up.
    EXPECT_EQ(baked("armless").frames.front().box().bottom / fall.resolution, 28);
}

TEST_F(sheets, a_change_to_a_borrowed_sheet_gets_past_the_cache) {
    write("sprites/other/user.json", R"({"use": ["../test/sheet"], "sprites": {"lent": {"frames": ["cloth"]}}})");
    EXPECT_EQ(texel_at(baked("lent"), {1, 1}), white);
    // Only the borrowed drawing changes, not user.json, so the cache has to notice a file that the
    // sprite uses indirectly. The point 1,1 lies inside both the old square and the new one.
    write("sprites/test/sheet.svg", svg(R"(<g id="cloth"><rect width="4" height="4" fill="red"/></g>)"));
    EXPECT_EQ(texel_at(baked("lent"), {1, 1}), red);
}

TEST_F(sheets, a_mistake_is_named_with_its_file_and_sprite) {
    for (const auto& [entry, culprit] : {std::pair{R"({"frames": ["clotth"]})", "clotth"},
                                         {R"({"look": "doll", "clip": "dance"})", "dance"},
                                         {R"({"look": "doll", "parts": {"tail": "arm"}})", "tail"},
                                         {R"({"frames": [{"part": "arm", "tint": "mauve"}]})", "mauve"},
                                         {R"({"like": "spr_bad"})", "like itself"}}) {
        define(std::string(R"("spr_bad": )") + entry);
        EXPECT_THAT(complaint(), AllOf(HasSubstr("sheet.json: spr_bad"), HasSubstr(culprit)));
    }
    // The faulty sheet.json of the last round is still in place, and the complaint must name the
    // drawing all the same.
    write("sprites/test/sheet.svg", svg(R"(<text id="sign" font-family="No Such Face">EXIT</text>)"));
    EXPECT_THAT(complaint(), AllOf(HasSubstr("sheet.svg"), HasSubstr("No Such Face")));
}

TEST(limbs, end_on_their_target_and_bend_the_way_they_are_told) {
    // The children stand before their parents, so the pose may not rely on the order of the list.
    // The result keeps that order, which makes the shin number 1.
    json rig = json::parse(R"({
        "bones": [{"name": "thigh", "parent": "hip"}, {"name": "shin", "parent": "thigh", "at": [0, 10]},
                  {"name": "hip"}, {"name": "foot"}],
        "limbs": [{"upper": "thigh", "lower": "shin", "length": 10, "target": "foot"}]})");
    // The shin's angle of 77 has to give way to the limb, which works out its own angles.
    const clip sway(json::parse(R"({"keys": {"0": {"hip": {"angle": 30}, "shin": {"angle": 77}}}})"));
    struct row {
        double bend;
        vec2 foot;
        vec2 knee;
    };
    // With the foot at 0,16 both bones keep their length of 10, as 6 and 8 give 10, and the sign
    // of bend picks the side of the knee. The foot at 18,24 is 30 away, beyond the 20 that they
    // reach, so each stretches to 15 and the knee lies halfway.
    for (const auto& [bend, foot, knee] : {row{1, {0, 16}, {6, 8}}, {-1, {0, 16}, {-6, 8}}, {1, {18, 24}, {9, 12}}}) {
        rig["limbs"][0]["bend"] = bend;
        const affine shin = pose(rig, {{"foot", {foot.x, foot.y}}}, sway, 0).at(1).place;
        EXPECT_LT(distance(shin.origin, knee), 1e-4);
        EXPECT_LT(distance(shin({0, 10}), foot), 1e-4);
    }
}

TEST(clips, hold_their_last_key_unless_they_loop) {
    // Without a loop, frame 3 holds the last key's 8. With one, the value falls from 8 at frame 2
    // to 0 at frame 6, which is frame 1 of the next round: 2 a frame, so 6 at frame 3 and 2 at
    // frame 0.
    for (const auto& [loop, expected] : {std::pair{false, std::array{0, 0, 8, 8}}, {true, std::array{2, 0, 8, 6}}}) {
        json entry = json::parse(R"({"frames": 5, "ease": "linear",
                                     "keys": {"1": {"hip": {"x": 0}}, "2": {"hip": {"x": 8, "part": null}}}})");
        entry["loop"] = loop;
        const clip motion(entry);
        for (int frame = 0; frame < 4; ++frame) {
            const bone_key key = motion.sample("hip", motion.phase_of(frame, 5));
            EXPECT_NEAR(key.offset.x, expected[frame], 1e-6) << frame;
            // A null part still counts as a setting. It takes effect at its own key and is not
            // carried round the loop to frame 0.
            EXPECT_EQ(key.picture.has_value(), frame >= 2) << frame;
        }
    }
}

TEST(atlases, store_equal_frames_once_and_pad_materials_with_their_far_edge) {
    const image pair{0, 0, 2, 1, {red, blue}};
    const image moved{5, 5, 2, 1, {red, blue}};
    const atlas packed = pack({{.frames = {pair, {}, moved}}, {.frames = {pair}, .repeats = {.across = true}}});
    // Reads the two texels of the pair and one on either side, which are the padding.
    const auto row_around = [&](const atlas::slot& at) {
        const image& page = packed.pages.at(at.page);
        return std::array{page.at(at.x - 1, at.y), page.at(at.x, at.y), page.at(at.x + 1, at.y),
                          page.at(at.x + 2, at.y)};
    };
    // The two images differ only in where they lie, not in their pixels, so they share a place on
    // the page.
    EXPECT_EQ(packed.slots[0][0]->x, packed.slots[0][2]->x);
    EXPECT_FALSE(packed.slots[0][1]);
    EXPECT_EQ(row_around(*packed.slots[0][0]), (std::array{red, red, blue, blue}));
    // A picture that repeats across is padded with its opposite edge, so it cannot share the place
    // of the same pixels padded with their own edge.
    EXPECT_EQ(row_around(*packed.slots[1][0]), (std::array{blue, red, blue, red}));
}

}  // namespace
}  // namespace bake
