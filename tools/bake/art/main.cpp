/*
 * Turns the command line into up to three jobs, run in this order: the bake, a contact sheet and a
 * picture of one room. They share one cache but each loads the assets for itself. Errors thrown on
 * the way end up in `main`, which prints them and returns 1.
 */
#include <CLI/CLI.hpp>

#include "bake/art/contact_sheet.h"
#include "bake/art/library.h"
#include "bake/art/output.h"
#include "bake/art/room_picture.h"

namespace bake {
namespace {

struct options {
    std::string assets = "assets";
    // Found through the running program's own path, so the default cache does not depend on the
    // working directory.
    std::string cache_folder = fs::read_symlink("/proc/self/exe").parent_path() / "bake-cache";
    std::string out;
    std::string code;
    std::string contact_sheet;
    std::vector<std::string> only;
    bool masks = false;
    std::string room_name;
    std::string picture;
    std::vector<double> area;
    bool markers = false;
    bool underlay = false;
    // Zero means that no zoom was given: the option's check accepts only positive numbers.
    double zoom = 0;
};

void declare(CLI::App& app, options& chosen) {
    app.add_option("--assets", chosen.assets, "The folder of sources")->check(CLI::ExistingDirectory);
    app.add_option("--cache", chosen.cache_folder, "Where finished pieces are kept between runs");
    auto* out = app.add_option("--out", chosen.out, "Bake, and put atlases and fonts here");
    // The two options need each other, so the bake has both of its folders or does not run.
    // `--picture` and `--room` are tied in the same way below.
    out->needs(app.add_option("--code", chosen.code, "Where the bake puts its C++")->needs(out));
    app.add_option("--contact-sheet", chosen.contact_sheet, "Draw the sprites into this PNG file");
    app.add_option("--only", chosen.only, "Groups, sheets or sprites to draw; * is a wildcard")->delimiter(',');
    app.add_flag("--masks", chosen.masks, "Outline the collision masks");
    auto* picture = app.add_option("--picture", chosen.picture, "Draw a room into this PNG file");
    picture->needs(app.add_option("--room", chosen.room_name, "The room to draw")->needs(picture));
    // Exactly four numbers are accepted, which is why `save_room_picture` may index them after
    // testing only for an empty list.
    app.add_option("--area", chosen.area, "The part of it to draw: X,Y,W,H")->delimiter(',')->expected(4);
    app.add_flag("--markers", chosen.markers, "Mark and name its instances");
    app.add_flag("--underlay", chosen.underlay, "Draw only its materials, to lie under the map in Tiled");
    app.add_option("--zoom", chosen.zoom, "Pixels to a room pixel")->check(CLI::PositiveNumber);
}

void save(const fs::path& file, const image& picture) {
    write_if_changed(fs::absolute(file), to_png(picture));
    fmt::print("{} ({}x{})\n", file.string(), picture.width, picture.height);
}

/// Further pages go beside the first, as out-2.png and so on.
void save_contact_sheets(const options& chosen, const cache& store) {
    const std::vector<sprite> sprites = chosen_sprites(library(chosen.assets).sources, chosen.only, store);
    const fs::path first = chosen.contact_sheet;
    int number = 0;
    for (const image& page :
         contact_sheets(sprites, chosen.zoom > 0 ? chosen.zoom : default_resolution, chosen.masks)) {
        ++number;
        // With `out/all.png`, the second page becomes `out/all-2.png`. Later pages get `.png`
        // whatever the first file's extension is.
        save(number == 1 ? first : first.parent_path() / fmt::format("{}-{}.png", first.stem().string(), number), page);
    }
}

void save_room_picture(const options& chosen, const cache& store) {
    const library art(chosen.assets);
    const auto layout = std::ranges::find(art.rooms, chosen.room_name, &room::name);
    // The iterator is dereferenced below, so `fail` must not return here.
    if (layout == art.rooms.end()) fail("there is no room '{}'", chosen.room_name);
    room_shot shot{.zoom = chosen.zoom, .markers = chosen.markers, .underlay = chosen.underlay};
    if (const auto& area = chosen.area; !area.empty()) shot.area = rect::at({area[0], area[1]}, {area[2], area[3]});
    save(chosen.picture, room_picture(*layout, art.sources, store, shot));
}

int run(int count, char** arguments) {
    CLI::App app("Bakes Gravewick's sprites, fonts and rooms, or draws them for a look.");
    options chosen;
    declare(app, chosen);
    // The macro returns from `run` with the parser's exit code on a bad option or `--help`, before
    // the cache is set up or a file written.
    CLI11_PARSE(app, count, arguments);
    if (chosen.out.empty() && chosen.contact_sheet.empty() && chosen.picture.empty()) {
        fail("nothing to do: give --out, --contact-sheet or --picture");
    }
    const cache store(chosen.cache_folder);
    if (!chosen.out.empty()) bake_art(chosen.assets, store, {chosen.out, chosen.code});
    if (!chosen.contact_sheet.empty()) save_contact_sheets(chosen, store);
    if (!chosen.picture.empty()) save_room_picture(chosen, store);
    return 0;
}

}  // namespace
}  // namespace bake

int main(int count, char** arguments) {
    // The default cache path is worked out inside `run`, so a failure there is reported here as
    // well.
    try {
        return bake::run(count, arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
