/*
 * Bakes the assets into what the game loads: atlas pages with a JSON index, font files and C++
 * code. Sources are grouped, and each group is packed once at full and once at reduced detail,
 * with the result remembered in the cache. An `atlas_writer` for each level joins the groups into
 * one index and removes pages that are no longer used. The full-detail entries also supply the
 * records for the code, which is written after the atlases and fonts are done.
 */
#include "bake/art/output.h"

#include <set>

#include "bake/art/atlas.h"
#include "bake/art/code.h"
#include "bake/art/library.h"

namespace bake {
namespace {

// Both directions must keep the order left, top, right, bottom, since the cached entries hold only
// the bare numbers.
json to_json(const rect& box) { return {box.left, box.top, box.right, box.bottom}; }
rect to_rect(const json& box) { return {box[0], box[1], box[2], box[3]}; }

json describe(const sprite& item, const std::vector<std::optional<atlas::slot>>& slots) {
    json frames = json::array();
    for (const image& frame : item.frames) {
        // One entry is pushed for each frame, so the count so far is the index of the current
        // frame.
        const std::optional<atlas::slot>& slot = slots[frames.size()];
        // Turns texels into room pixels: a corner at -32 with a resolution of 4 gives -8.
        const vec2 offset = frame.corner() / item.resolution;
        // A frame without a slot still gets an empty entry, so the frames after it keep their
        // numbers.
        frames.push_back(slot ? json{slot->page, slot->x, slot->y, frame.width, frame.height, offset.x, offset.y}
                              : json::array());
    }
    return {{"resolution", item.resolution},
            {"frames", frames},
            {"bounds", to_json(item.bounds())},
            {"mask", to_json(item.mask.value_or(item.bounds()))}};
}

/// The group's "pages" as PNG files, and its "sprites" with pages counted from its first.
json packed_group(const std::string& name, const std::vector<source>& sources, const cache& store, detail level) {
    std::uint64_t key = digest("group");
    // Each digest seeds the next, so the key depends on the order of the sources as well as their
    // content. The group's name is left out: it serves only `within` and does not enter the
    // result.
    for (const source& each : sources) key = digest(std::to_string(each.digest), key);
    return store.remember(named_for(level, "atlas"), key, [&] {
        const std::vector<sprite> sprites = store.sprites_of(sources, level);
        const atlas packed = within(name, [&] { return pack(sprites); });
        json::array_t pages(packed.pages.size());
        // The array already has its full size, so each task writes to an element of its own and
        // nothing is moved meanwhile.
        in_parallel(pages.size(), [&](std::size_t index) {
            const std::string png = to_png(packed.pages[index]);
            pages.at(index) = json::binary(std::vector<std::uint8_t>(png.begin(), png.end()));
        });
        json described = json::object();
        for (std::size_t index = 0; index < sprites.size(); ++index) {
            described[sprites[index].name] = describe(sprites[index], packed.slots[index]);
        }
        return json{{"pages", std::move(pages)}, {"sprites", std::move(described)}};
    });
}

/// Gathers the groups into the pages and the index that the renderer loads.
class atlas_writer {
public:
    atlas_writer(fs::path folder, detail level) : folder_(std::move(folder)), name_(named_for(level, "atlas")) {}

    void add(const std::string& group, const json& packed) {
        // Pages in a cached group count from zero, but the index holds the pages of all groups in
        // one list. If three pages came before, this group's page 1 becomes 4. File names keep the
        // group's own count, so another group's growth does not rename them.
        const std::size_t first_page = pages_.size();
        for (const json& page : packed.at("pages")) {
            const std::string file = fmt::format("{}/{}-{}.png", name_, group, pages_.size() - first_page);
            const auto& png = page.get_binary();
            write_if_changed(folder_ / file, {reinterpret_cast<const char*>(png.data()), png.size()});
            written_.insert(folder_ / file);
            pages_.push_back({{"file", file}, {"group", group}});
        }
        for (const auto& [name, entry] : packed.at("sprites").items()) {
            json frames = entry.at("frames");
            for (json& frame : frames) {
                // Empty entries stand for frames without a slot and have no page to move.
                if (!frame.empty()) frame[0] = frame[0].get<std::size_t>() + first_page;
            }
            // Bounds and mask are left out here: they reach the code through `bake_sprites`.
            sprites_[name] = {{"resolution", entry.at("resolution")}, {"frames", std::move(frames)}};
        }
    }

    // Call this once, after the last `add`: PNG files of groups not yet added would be taken for
    // leftovers and removed. The index is replaced first, so it no longer names the old pages when
    // they go.
    void finish() const {
        write_if_changed(folder_ / (name_ + ".json"), json{{"pages", pages_}, {"sprites", sprites_}}.dump());
        for (const fs::path& file : entries_of(folder_ / name_)) {
            if (file.extension() == ".png" && !written_.contains(file)) fs::remove(file);
        }
    }

private:
    fs::path folder_;
    std::string name_;
    json pages_ = json::array();
    json sprites_ = json::object();
    std::set<fs::path> written_;
};

std::vector<sprite_record> bake_sprites(const std::vector<source>& sources, const cache& store, const fs::path& out) {
    // The map sorts the groups by name, so page numbers don't hang on the order in which groups
    // first appear. Within a group the sources keep their order.
    std::map<std::string, std::vector<source>> groups;
    for (const source& each : sources) groups[each.group].push_back(each);

    atlas_writer full(out, detail::full);
    atlas_writer reduced(out, detail::reduced);
    std::vector<sprite_record> records;
    for (const auto& [group, members] : groups) {
        const json packed = packed_group(group, members, store, detail::full);
        full.add(group, packed);
        reduced.add(group, packed_group(group, members, store, detail::reduced));
        for (const source& each : members) {
            for (const std::string& name : each.names) {
                // `at` throws if a source promised a name that the packed group lacks.
                const json& entry = packed.at("sprites").at(name);
                records.push_back({name, group, each.scenery, entry.at("frames").size(), to_rect(entry.at("bounds")),
                                   to_rect(entry.at("mask"))});
            }
        }
    }
    full.finish();
    reduced.finish();
    return records;
}

/// Copies the face's file from its package, and answers where it lies among the assets.
fs::path bake_face(const json& face, const fs::path& out) {
    const fs::path installed = face.at("file").get<std::string>();
    if (!fs::exists(installed)) fail("{} is missing: install {}", installed.string(), face.at("package").dump());
    // Only the file name is kept, so faces that share an installed file also share the copy.
    const fs::path copy = "fonts" / installed.filename();
    write_if_changed(out / copy, read_file(installed));
    return copy;
}

font_record bake_font(const std::string& name, const json& entry, const json& faces, const fs::path& out) {
    const json& face = faces.at(entry.at("face").get<std::string>());
    // The fields are evaluated in order, so the name is checked before a file is copied.
    font_record record{.name = checked_identifier(name),
                       .file = bake_face(face, out),
                       .size = entry.at("size"),
                       .baseline = entry.at("baseline"),
                       .line_height = entry.at("line_height")};
    // Only one step is followed: a fallback named by the fallback face itself is ignored.
    if (face.contains("fallback")) record.fallback = bake_face(faces.at(face.at("fallback").get<std::string>()), out);
    return record;
}

std::vector<font_record> bake_fonts(const fs::path& file, const fs::path& out) {
    std::vector<font_record> records;
    // An asset folder without a font list is allowed and gives no fonts.
    if (!fs::exists(file)) return records;
    const json list = read_json(file);
    for (const auto& font : member(list, "fonts").items()) {
        records.push_back(within(file.string() + ": " + font.key(),
                                 [&] { return bake_font(font.key(), font.value(), list.at("faces"), out); }));
    }
    return records;
}

/// Every folder gets its header, even while it has no sprites.
std::vector<std::string> sprite_groups(const fs::path& folder) {
    // A sprite folder with one of these names would claim the same header as another part of the
    // bake.
    static const std::set<std::string> taken{"fonts", "rooms", "sound_catalogue", "sounds"};
    std::vector<std::string> groups;
    for (const fs::path& each : entries_of(folder)) {
        if (!fs::is_directory(each)) continue;
        if (taken.contains(each.filename())) fail("{}: another baked header has this name", each.string());
        groups.push_back(each.filename());
    }
    return groups;
}

}  // namespace

void bake_art(const fs::path& assets, const cache& store, const output_folders& out) {
    // The library is read and checked in full before the first output is written. The arguments
    // below may be evaluated in any order, so the steps in them must not rely on each other.
    const library art(assets);
    write_art_code(out.code, sprite_groups(assets / "sprites"), bake_sprites(art.sources, store, out.assets),
                   bake_fonts(assets / "fonts.json", out.assets));
    write_room_code(out.code, art.rooms);
}

}  // namespace bake
