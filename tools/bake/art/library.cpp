/*
 * Reads the sprite sheets, places and rooms of an asset folder, then checks them against each
 * other. The checks come last because places add sources of their own.
 */
#include "bake/art/library.h"

#include "bake/art/composer.h"

namespace bake {
namespace {

void check_names_are_unique(const std::vector<source>& sources) {
    std::map<std::string, std::string> files;
    for (const source& each : sources) {
        for (const std::string& name : each.names) {
            // `emplace` leaves an existing entry alone, so on a clash `first` still names the
            // earlier file.
            const auto [first, is_new] = files.emplace(name, each.file);
            if (!is_new) fail("{}: {}: already defined in {}", each.file, name, first->second);
        }
    }
}

void check_atlases_exist(const room& layout, const std::vector<source>& sources) {
    for (const std::string& group : layout.atlases) {
        if (std::ranges::count(sources, group, &source::group) == 0) {
            fail("{}: atlases: there is no sprite group '{}'", layout.file.string(), group);
        }
    }
}

}  // namespace

library::library(const fs::path& assets) : sources(sheet_sources(assets / "sprites")) {
    // Places must be loaded before the rooms, which take them as input.
    std::vector<place> places = load_places(assets / "rooms");
    for (const fs::path& file : entries_of(assets / "rooms")) {
        if (file.extension() == ".tmj")
            rooms.push_back(load_room(file, read_json(assets / "rooms/kinds.json"), places));
    }
    // Tile pictures become ordinary sources, so their names must be unique among the sheets' names
    // too.
    for (const place& each : places) {
        for (const auto& [id, picture] : each.tiles) sources.push_back(source_of(picture));
    }

    check_names_are_unique(sources);
    for (const room& each : rooms) check_atlases_exist(each, sources);
}

}  // namespace bake
