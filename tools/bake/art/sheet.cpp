/*
 * Gathers a sheet and the sheets it uses into one list of pages, and answers lookups by walking
 * that list from the front, so that the first page to know a name wins. An entry that is like
 * another is resolved by recursion and laid over the one it names. Drawings come from
 * `load_parts`; until that has run, `find` can only yield pictures.
 */
#include "bake/art/sheet.h"

namespace bake {
namespace {

fs::path with_extension(const fs::path& stem, const char* extension) { return stem.string() + extension; }

// Goes `depth` levels of objects down, key by key, and replaces whatever lies below. A key that is
// new to the base starts as null, which is no object, so it takes the change whole.
void merge(json& base, const json& changes, int depth) {
    if (depth == 0 || !base.is_object() || !changes.is_object()) {
        base = changes;
        return;
    }
    for (const auto& [name, value] : changes.items()) merge(base[name], value, depth - 1);
}

// Compares addresses, not content: equal entries on two pages count as different.
bool is_among(const json& item, const std::vector<const json*>& list) {
    return std::ranges::find(list, &item) != list.end();
}

}  // namespace

json overlaid(json base, const json& changes) {
    // With "parts" at 1, {a: 1, b: 2} changed by {b: 3} gives {a: 1, b: 3}; a key outside this
    // table has depth 0 and is replaced outright.
    static const std::map<std::string, int> table_depths{{"parts", 1}, {"at", 1}, {"keys", 3}};
    for (const auto& [name, value] : changes.items()) {
        merge(base[name], value, table_depths.contains(name) ? table_depths.at(name) : 0);
    }
    return base;
}

// Normalised, so that one sheet reached by two spellings of its path has one stem.
sheet::sheet(const fs::path& file) { add(fs::path(file).replace_extension().lexically_normal()); }

void sheet::add(const fs::path& stem) {
    // Ends circular use, and keeps a sheet that is borrowed twice at its first place.
    if (std::ranges::find(pages_, stem, &page::stem) != pages_.end()) return;
    const fs::path file = with_extension(stem, ".json");
    const json data = fs::exists(file) ? read_json(file) : json::object();
    // Listed before the sheets it uses, which gives its own names precedence and lets a circle
    // find it.
    pages_.push_back({stem, data, {}});
    for (const json& name : member(data, "use")) {
        const fs::path used = (stem.parent_path() / (name.is_string() ? name.get<std::string>() : name.dump()));
        if (!fs::exists(with_extension(used, ".json")) && !fs::exists(with_extension(used, ".svg"))) {
            fail("{}: there is no sheet {} to use", file.string(), name.dump());
        }
        add(used.lexically_normal());
    }
}

std::uint64_t sheet::digest() const {
    std::uint64_t state = bake::digest("sheet");
    for (const page& each : pages_) {
        for (const char* extension : {".json", ".svg"}) {
            const fs::path file = with_extension(each.stem, extension);
            // An absent file counts as "none", so the digest changes when one is added.
            state = bake::digest(fs::exists(file) ? read_file(file) : "none", state);
        }
    }
    return state;
}

std::vector<std::string> sheet::sprite_names() const {
    std::vector<std::string> names;
    for (const auto& item : member(pages_.front().data, "sprites").items()) names.push_back(item.key());
    return names;
}

void sheet::load_parts() {
    for (page& each : pages_) {
        const fs::path file = with_extension(each.stem, ".svg");
        if (!fs::exists(file)) continue;
        const svg_file drawings(file);
        each.parts = within(file.string(), [&] { return drawings.parts(); });
    }
}

json sheet::entry(const std::string& section, const std::string& name) const { return entry(section, name, {}); }

json sheet::entry(const std::string& section, const std::string& name, std::vector<const json*> open) const {
    for (const page& each : pages_) {
        const json& found = member(member(each.data, section), name);
        // Passing over open entries lets "hero" be like the "hero" of a later page, and stops a
        // circle from recursing forever.
        if (found.is_null() || is_among(found, open)) continue;
        if (!found.contains("like")) return found;
        open.push_back(&found);
        return overlaid(entry(section, found["like"], open), found);
    }
    fail("'{}' is not among the {}{}", name, section, open.empty() ? "" : ", or is like itself");
}

sheet::meaning sheet::find(const std::string& name, const std::vector<const json*>& open) const {
    for (const page& each : pages_) {
        const json& pictures = member(each.data, "pictures");
        // Within a page, a picture hides a drawing of the same name.
        if (pictures.contains(name) && !is_among(pictures[name], open)) return {.picture = &pictures[name]};
        if (const auto found = each.parts.find(name); found != each.parts.end()) return {.drawing = &found->second};
    }
    return {};
}

}  // namespace bake
