/*
 * Turns the tilesets below a folder into places with tiles, and a tile into a source that can be
 * drawn at a given detail. `load_places` measures each picture and fixes its size and sprite name;
 * drawing happens later, when the source's `draw` is called. The `repeats` of a tile are not set
 * here but by the users of `places`, so `source_of` has to come after them, as it copies the tile.
 */
#include "bake/art/place.h"

#include "bake/art/svg.h"

namespace bake {
namespace {

double number_from(const json& value) {
    return value.is_string() ? std::stod(value.get<std::string>()) : value.get<double>();
}

tile load_tile(const fs::path& folder, const json& entry) {
    tile result{.place = folder.filename(), .file = folder / entry.at("image").get<std::string>()};
    result.sprite_name = result.place + "_" + result.file.stem().string();
    std::ranges::replace(result.sprite_name, '-', '_');
    checked_identifier(result.sprite_name);

    const json properties = properties_of(entry);
    result.resolution = number_from(properties.value("resolution", json(default_resolution)));
    result.overhang = number_from(properties.value("overhang", json(0)));
    if (result.resolution <= 0) fail("its resolution must be above 0");
    const vec2 texels = svg_file(result.file).size() * result.resolution;
    // Rounds to whole texels, at least one each way: 10.3 wide at resolution 2 is 20.6 texels,
    // becomes 21, and so gives a size of 10.5.
    result.size = vec2{std::max(1.0, std::round(texels.x)), std::max(1.0, std::round(texels.y))} / result.resolution;
    return result;
}

/// A picture that is not a whole number of the coarser texels keeps its own, or it would no longer meet its neighbours.
double resolution_of(const tile& picture, detail level) {
    const double wanted = resolution_at(level, picture.resolution);
    // A width of 10.5 at resolution 2 is 21 texels; at a wanted resolution of 1 it would be 10.5,
    // so the picture stays at 2.
    const vec2 texels = picture.size * wanted;
    return is_whole(texels.x) && is_whole(texels.y) ? wanted : picture.resolution;
}

sprite draw_tile(const tile& picture, detail level) {
    const svg_file drawing(picture.file);
    const double resolution = resolution_of(picture, level);
    image page = within(picture.file, [&] { return drawing.render(picture.size * resolution); });
    // A picture that repeats keeps its empty margins, because they are part of the distance from
    // one copy to the next.
    if (!picture.repeats.across && !picture.repeats.down) page = trimmed(page);
    return {.name = picture.sprite_name, .resolution = resolution, .frames = {page}, .repeats = picture.repeats};
}

}  // namespace

tile* place::find(const std::string& stem) {
    for (auto& [id, picture] : tiles) {
        if (picture.file.stem() == stem) return &picture;
    }
    return nullptr;
}

json properties_of(const json& owner) {
    json properties = json::object();
    for (const json& each : member(owner, "properties"))
        properties[each.at("name").get<std::string>()] = each.at("value");
    return properties;
}

std::vector<place> load_places(const fs::path& folder) {
    std::vector<place> places;
    for (const fs::path& each : entries_of(folder)) {
        const fs::path file = each / (each.filename().string() + ".tsj");
        if (!fs::is_directory(each) || !fs::exists(file)) continue;
        const json tileset = read_json(file);
        place& added = places.emplace_back(place{.name = each.filename()});
        for (const json& entry : member(tileset, "tiles")) {
            within(file.string() + ": tile " + member(entry, "image").dump(),
                   [&] { added.tiles[entry.at("id")] = load_tile(each, entry); });
        }
    }
    return places;
}

source source_of(const tile& picture) {
    // The repeats belong in the digest since they decide whether `draw_tile` trims the picture,
    // which the file's contents do not show.
    const std::string settings = fmt::format("tile {} {} {} {}", picture.sprite_name, picture.resolution,
                                             picture.repeats.across, picture.repeats.down);
    return {.group = picture.place,
            .file = picture.file,
            .names = {picture.sprite_name},
            .scenery = true,
            .digest = digest(read_file(picture.file), digest(settings)),
            .draw = [picture](detail level) { return std::vector{draw_tile(picture, level)}; }};
}

}  // namespace bake
