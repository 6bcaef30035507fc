#include <gmock/gmock.h>

#include "bake/asset_folder.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class rooms : public asset_folder {
protected:
    rooms() {
        write("rooms/kinds.json", R"({"solid": [], "jumper": ["powerr"]})");
        write("rooms/yard/brick.svg", svg(""));
        write("rooms/yard/brick_top.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="8"/>)");
        write("rooms/yard/yard.tsj", R"({"tiles": [{"id": 0, "image": "brick.svg"},
            {"id": 4, "image": "brick_top.svg", "properties": [{"name": "overhang", "value": 3}]}]})");
    }

    void lay_out(const std::string& objects) const {
        write("rooms/map_yard.tmj",
              R"({"width": 20, "height": 10, "tilesets": [{"firstgid": 1, "source": "yard/yard.tsj"}],
                  "layers": [{"type": "objectgroup", "objects": [)" +
                  objects + "]}]}");
    }

    room loaded() const { return library(root).rooms.at(0); }
};

TEST_F(rooms, edge_strips_stop_where_other_terrain_stands) {
    const std::string brick = R"("type": "solid", "properties": [{"name": "material", "value": "brick"}]})";
    lay_out(R"({"x": 0, "y": 96, "width": 160, "height": 32, )" + brick +
            R"(, {"x": 64, "y": 64, "width": 32, "height": 32, )" + brick +
            R"(, {"x": 0, "y": 64, "width": 32, "height": 32, "class": "solid"})");
    const room yard = loaded();
    std::vector<rect> strips;
    for (const room::piece& piece : yard.layers.at(0).pieces) {
        if (piece.sprite == "yard_brick_top") strips.push_back(piece.area);
    }
    EXPECT_THAT(strips, testing::ElementsAre(rect{0, 93, 64, 101}, rect{96, 93, 160, 101}, rect{64, 61, 96, 69}));
    EXPECT_EQ(yard.instances.size(), 3U);
    EXPECT_THAT(yard.atlases, testing::ElementsAre("yard"));
    EXPECT_TRUE(baked("yard_brick_top").repeats.across);
    EXPECT_FALSE(baked("yard_brick_top").repeats.down);
}

TEST_F(rooms, a_prop_is_flipped_and_turned_as_in_the_editor) {
    lay_out(R"({"gid": 2147483649, "x": 100, "y": 200, "width": 64, "height": 16, "rotation": 90})");
    const room::piece prop = loaded().layers.at(0).pieces.at(0);
    const affine place = affine::placing(prop.position, prop.angle, prop.scale);
    // Mirrored, the picture has its bottom-right corner on the anchor, and hangs down from there.
    EXPECT_LT(distance(place({32, 32}), {100, 200}), 1e-9);
    EXPECT_LT(distance(place({0, 0}), {116, 264}), 1e-9);
    EXPECT_LT(distance(prop.area.centre(), {108, 232}), 1e-9);
    EXPECT_LT(distance(prop.area.size(), {16, 64}), 1e-9);
}

TEST_F(rooms, a_mistake_is_named_with_its_file_and_object) {
    for (const auto& [fields, culprit] :
         {std::pair{R"("type": "jumpr")", "jumpr"},
          {R"("type": "jumper", "properties": [{"name": "powwer", "value": 11}])", "powwer"},
          {R"("width": 8, "height": 8, "properties": [{"name": "material", "value": "cheese"}])", "cheese"},
          {R"("gid": 3)", "gid 3"},
          {R"("type": "solid", "width": 40, "height": 32)", "grid"}}) {
        lay_out(fmt::format(R"({{"id": 7, "x": 0, "y": 0, {}}})", fields));
        EXPECT_THAT(complaint(), AllOf(HasSubstr("map_yard.tmj: object 7"), HasSubstr(culprit)));
    }
}

}  // namespace
}  // namespace bake
