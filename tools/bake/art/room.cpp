/*
 * Turns a Tiled map into a room: instances for the game and layers of sprite pieces. The
 * constructor of `room_reader` resolves the tilesets and flattens nested groups into a list of
 * object layers; `read` then goes over the objects twice, first to gather the terrain, then to add
 * instances, props, surfaces and edge strips. Adding a surface also marks in the shared `places`
 * which tiles repeat, so the rooms have to be loaded before sources are made from those tiles.
 */
#include "bake/art/room.h"

#include <set>
#include <sstream>

#include "bake/art/surface.h"

namespace bake {
namespace {

constexpr double grid = 32;
constexpr int default_depth = 1000;

// Tiled keeps a tile object's flips in the top bits of its gid.
constexpr std::uint32_t flipped_across = 0x80000000;
constexpr std::uint32_t flipped_down = 0x40000000;
// Drops all four top bits, including the two not read here: 0x80000005 is gid 5, flipped across.
constexpr std::uint32_t tile_bits = 0x0fffffff;

/// The layer that shows the editor a baked picture of the materials. The game has no use for it.
constexpr std::string_view underlay_name = "underlay";

/// An object layer, with what it inherits from the groups around it.
struct object_layer {
    const json* objects = nullptr;
    vec2 offset{};
    vec2 parallax{1, 1};
    tint colouring{};
    int depth = default_depth;
    bool visible = true;
};

void collect_layers(const json& group, const object_layer& outer, std::vector<object_layer>& layers) {
    for (const json& entry : member(group, "layers")) {
        within("layer " + member(entry, "name").dump(), [&] {
            const json properties = properties_of(entry);
            for (const auto& each : properties.items()) {
                if (each.key() != "depth") fail("a layer has no property '{}'", each.key());
            }
            // Offsets add up; parallax, tint and opacity multiply, so 0.5 inside a group of 0.5
            // gives 0.25. A depth of its own replaces the outer one, and a hidden group hides what
            // is in it.
            const object_layer layer{
                &member(entry, "objects"),
                outer.offset + vec2{entry.value("offsetx", 0.0), entry.value("offsety", 0.0)},
                {outer.parallax.x * entry.value("parallaxx", 1.0), outer.parallax.y * entry.value("parallaxy", 1.0)},
                outer.colouring * to_tint(member(entry, "tintcolor")) * tint{.alpha = entry.value("opacity", 1.0)},
                properties.value("depth", outer.depth),
                outer.visible && entry.value("visible", true)};
            const std::string type = entry.value("type", "objectgroup");
            if (type == "group") return collect_layers(entry, layer, layers);
            if (type == "imagelayer" && entry.value("name", "") == underlay_name) return;
            if (type != "objectgroup") fail("a room is made of object layers only");
            layers.push_back(layer);
        });
    }
}

/// Tiled has called it "type" and "class" by turns.
std::string kind_of(const json& object) {
    const std::string type = object.value("type", "");
    return type.empty() ? object.value("class", "") : type;
}

rect box_of(const json& object, const object_layer& layer) {
    return rect::at(layer.offset + vec2{object.at("x"), object.at("y")},
                    {object.value("width", 0.0), object.value("height", 0.0)});
}

bool is_picture_property(const std::string& name) {
    return name == "material" || name == "tint" || name == "alpha" || name == "blend";
}

/// A piece that has its colour and blend, and nothing else yet.
room::piece styled_piece(const json& properties, const object_layer& layer) {
    const std::string blend = properties.value("blend", "");
    if (!blend.empty() && blend != "add" && blend != "normal") fail("there is no blend '{}'", blend);
    const tint own = to_tint(member(properties, "tint")) * tint{.alpha = properties.value("alpha", 1.0)};
    return {.colouring = layer.colouring * own, .additive = blend == "add"};
}

room::property to_property(const std::string& name, const json& value) {
    std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    // Left as `true` or `false`, both would get the number 0 below.
    if (value.is_boolean()) text = value.get<bool>() ? "1" : "0";
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // The number counts when the text is used up to its end: `12` gives 12, `12px` gives 0, and so
    // do infinities.
    return {name, text, *end == '\0' && std::isfinite(number) ? number : 0};
}

/// Paths are planned on the grid, so whatever blocks them has to lie on it.
void check_blocking_terrain(const room::instance& item) {
    static const std::set<std::string> blocking{"solid", "climb_solid", "player_solid"};
    if (!blocking.contains(item.kind)) return;
    if (item.box.empty()) fail("a {} must be a rectangle", item.kind);
    for (const double side : {item.box.left, item.box.top, item.box.right, item.box.bottom}) {
        // The box includes the offsets of its layers, so a layer moved by 10 px takes an aligned
        // rectangle off the grid. A side at 96 leaves 0, one at 100 leaves 4.
        if (std::fmod(side, grid) != 0) fail("a {} must lie on the {} px grid", item.kind, grid);
    }
}

class room_reader {
public:
    // Keeps references to `kinds` and `places` and pointers into `map` and `places`, so the three
    // must outlive the reader, and `places` must not grow meanwhile.
    room_reader(const json& map, const json& kinds, std::vector<place>& places) : kinds_(kinds), places_(places) {
        room_.size = {map.at("width").get<double>() * map.value("tilewidth", grid),
                      map.at("height").get<double>() * map.value("tileheight", grid)};
        if (map.contains("backgroundcolor")) room_.background = to_tint(map["backgroundcolor"]).shade;
        std::string groups = properties_of(map).value("atlases", "");
        std::ranges::replace(groups, ',', ' ');
        std::istringstream names(groups);
        // Atlases named by the map come first, in its order; those its pieces need are added as
        // they turn up.
        for (std::string name; names >> name;) use_atlas(name);
        for (const json& tileset : member(map, "tilesets")) add_tileset(tileset);
        collect_layers(map, {}, layers_);
    }

    room read() {
        // Strips depend on neighbours in later layers too, so the terrain is complete before the
        // first piece is added. Hidden layers count as well.
        for (const object_layer& layer : layers_) {
            for_each_object(layer, [&](const json& object) {
                if (kind_of(object).empty() || properties_of(object).value("material", "").empty()) return;
                terrain_.push_back(box_of(object, layer));
            });
        }
        for (const object_layer& layer : layers_) {
            // Added before its objects are visited, since `add_piece` writes to the last layer.
            room_.layers.push_back({layer.depth, layer.parallax});
            for_each_object(layer, [&](const json& object) { add_object(object, layer); });
        }
        std::erase_if(room_.layers, [](const room::layer& layer) { return layer.pieces.empty(); });
        return room_;
    }

private:
    template <class Visit>
    static void for_each_object(const object_layer& layer, const Visit& visit) {
        for (const json& object : *layer.objects) {
            within(fmt::format("object {} at ({}, {})", member(object, "id").dump(), member(object, "x").dump(),
                               member(object, "y").dump()),
                   [&] { visit(object); });
        }
    }

    void use_atlas(const std::string& name) {
        if (std::ranges::count(room_.atlases, name) == 0) room_.atlases.push_back(name);
    }

    void add_tileset(const json& tileset) {
        const fs::path file = tileset.value("source", "");
        const auto found = std::ranges::find(places_, file.stem().string(), &place::name);
        if (found == places_.end()) fail("the tileset '{}' is not that of a place", file.string());
        tilesets_[tileset.at("firstgid")] = &*found;
    }

    void add_object(const json& object, const object_layer& layer) {
        const std::string kind = kind_of(object);
        const json properties = properties_of(object);
        const std::string material = properties.value("material", "");
        const rect box = box_of(object, layer);
        const bool is_prop = object.contains("gid");
        if (is_prop && !kind.empty()) fail("an instance is a point or a rectangle, not a tile");
        if (!is_prop && kind.empty() && material.empty()) fail("it has neither a type nor a material");
        if (!is_prop && !box.empty() && object.value("rotation", 0.0) != 0) fail("only props can be turned");
        if (!kind.empty() && !kinds_.contains(kind)) fail("there is no kind '{}'", kind);
        // Comes before the return for hidden objects, and runs for props too, whose properties are
        // checked there.
        add_instance_of(kind, box, properties);

        // A layer hidden in the editor loses its pictures but keeps its instances.
        if (!layer.visible || !object.value("visible", true)) return;
        if (is_prop) {
            add_prop(object, box, styled_piece(properties, layer));
        } else if (!material.empty()) {
            tile& fill = material_named(material);
            const room::piece style = styled_piece(properties, layer);
            // Measured from the room's origin and not from the box, so rectangles of one material
            // that touch continue the same pattern.
            add_surface(fill, box, {}, style);
            if (!kind.empty()) add_strips(fill, box, style);
        }
    }

    /// Without a kind it only checks that the properties are those of a picture.
    void add_instance_of(const std::string& kind, const rect& box, const json& properties) {
        room::instance item{kind, box};
        const json& allowed = member(kinds_, kind);
        for (const auto& [name, value] : properties.items()) {
            // Asked first, so a property such as `alpha` that the kind lists goes to the instance,
            // while `styled_piece` still reads it for the picture.
            if (std::find(allowed.begin(), allowed.end(), name) != allowed.end()) {
                item.properties.push_back(to_property(name, value));
            } else if (!is_picture_property(name)) {
                fail("a {} has no property '{}'", kind.empty() ? "picture" : kind, name);
            }
        }
        check_blocking_terrain(item);
        if (!kind.empty()) room_.instances.push_back(std::move(item));
    }

    const tile& tile_numbered(int gid) const {
        // The tileset is the last one whose first gid is not above `gid`. With first gids 1 and
        // 101, gid 105 is tile 4 of the second. A gid below the first finds none, and ids may have
        // gaps, hence `contains`.
        if (const auto after = tilesets_.upper_bound(gid); after != tilesets_.begin()) {
            const auto& [first, owner] = *std::prev(after);
            if (owner->tiles.contains(gid - first)) return owner->tiles.at(gid - first);
        }
        fail("there is no tile with gid {}", gid);
    }

    /// "brick" is looked for in the room's own places first; "police/brick" names its place.
    tile& material_named(const fs::path& name) {
        // The room's own places go in by their first gids and come round again in the second loop,
        // which changes nothing as the first match wins.
        std::vector<place*> candidates;
        for (const auto& [first, owner] : tilesets_) candidates.push_back(owner);
        for (place& each : places_) candidates.push_back(&each);
        for (place* each : candidates) {
            if (name.has_parent_path() && name.parent_path() != each->name) continue;
            if (tile* found = each->find(name.stem())) return *found;
        }
        fail("there is no material '{}'", name.string());
    }

    /// Tiled anchors a tile object at its bottom-left corner, turns it clockwise and flips it within its box.
    void add_prop(const json& object, const rect& box, room::piece piece) {
        const std::uint32_t gid = object["gid"];
        const tile& picture = tile_numbered(static_cast<int>(gid & tile_bits));
        const vec2 size = box.empty() ? picture.size : box.size();
        const bool across = gid & flipped_across;
        const bool down = gid & flipped_down;
        // Tiled's clockwise turn changes sign here. Subtracting from 0 keeps an unturned prop at
        // 0, where a plain minus would give -0.
        piece.angle = 0 - object.value("rotation", 0.0);
        const affine anchor = affine::shift(box.top_left()) * affine::turn(piece.angle);
        // The picture is drawn from its own top-left corner, which a flip moves to the opposite
        // side while the scale turns negative. A 64 by 32 picture flipped across starts at x 64
        // with scale -1 and so covers 64 down to 0, the same box.
        piece.position = anchor({across ? size.x : 0, down ? 0 : -size.y});
        piece.scale = {(across ? -size.x : size.x) / picture.size.x, (down ? -size.y : size.y) / picture.size.y};
        piece.area = anchor.around({0, -size.y, size.x, 0});
        add_piece(picture, std::move(piece));
    }

    void add_surface(tile& picture, const rect& area, vec2 origin, room::piece piece) {
        if (area.empty()) fail("a material needs a rectangle");
        // Tells whether a border between two copies lies strictly inside the span. With a period
        // of 32, 16 to 48 has one at 32, but 32 to 64 has none, as the next is at 64. The margin
        // keeps rounding errors at the far end from counting.
        const auto has_seam = [](double from, double to, double period) {
            return (std::floor(from / period) + 1) * period < to - 1e-6;
        };
        const rect span = area.moved(origin * -1);
        picture.repeats.across |= has_seam(span.left, span.right, picture.size.x);
        picture.repeats.down |= has_seam(span.top, span.bottom, picture.size.y);
        piece.position = origin;
        piece.area = area;
        piece.tile = picture.size;
        add_piece(picture, std::move(piece));
    }

    void add_strips(const tile& fill, const rect& box, const room::piece& style) {
        place& owner = *std::ranges::find(places_, fill.place, &place::name);
        for (const edge& side : edges) {
            tile* strip = owner.find(fill.file.stem().string().append(side.suffix));
            if (!strip) continue;
            const double thickness = side.level() ? strip->size.y : strip->size.x;
            // From the strip's outer edge to the far side of the box, so that a thick strip does
            // not stick out beyond a thin box.
            const double room_inside = (side.level() ? box.height() : box.width()) + strip->overhang;
            for (const rect& slice : exposed_slices(box, side, terrain_)) {
                // For a top side at 100, a strip 32 high with an overhang of 8 covers 92 to 124.
                // If the box is 20 high, `room_inside` is 28 and the strip is cut at 120, the
                // box's bottom.
                const rect band = band_inside(slice, side, thickness).moved(side.outward * strip->overhang);
                // Along the edge the pattern counts from the room's origin, so separate slices
                // line up; across it, from the band's own edge.
                const vec2 origin = side.level() ? vec2{0, band.top} : vec2{band.left, 0};
                add_surface(*strip, band_inside(band, side, std::min(thickness, room_inside)), origin, style);
            }
        }
    }

    void add_piece(const tile& picture, room::piece piece) {
        use_atlas(picture.place);
        piece.sprite = picture.sprite_name;
        room_.layers.back().pieces.push_back(std::move(piece));
    }

    const json& kinds_;
    std::vector<place>& places_;
    std::map<int, place*> tilesets_;  ///< By their first gid.
    std::vector<object_layer> layers_;
    std::vector<rect> terrain_;  ///< All that is drawn with a material.
    room room_;
};

}  // namespace

room load_room(const fs::path& file, const json& kinds, std::vector<place>& places) {
    // Stays outside `within`, since `read_json` already names the file when parsing fails.
    const json map = read_json(file);
    return within(file, [&] {
        room result = room_reader(map, kinds, places).read();
        result.name = checked_identifier(file.stem());
        result.file = file;
        return result;
    });
}

}  // namespace bake
