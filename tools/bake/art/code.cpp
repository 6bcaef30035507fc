/*
 * Turns baked records and rooms into the text of C++ headers and sources. The code overloads
 * render single values as initialisers, the define functions build arrays and objects out of them,
 * and the two write functions at the end assemble whole files through write_code. The generated
 * objects are const, which in C++ keeps them local to their file unless an extern declaration
 * comes first, so the generated sources include or spell out the declarations of what they define.
 */
#include "bake/art/code.h"

#include <set>

namespace bake {
namespace {

std::string code(vec2 v) { return fmt::format("{{{}, {}}}", v.x, v.y); }
std::string code(const rect& r) { return fmt::format("{{{}, {}, {}, {}}}", r.left, r.top, r.right, r.bottom); }
std::string code(colour c) { return fmt::format("{{{}, {}, {}}}", c.red, c.green, c.blue); }
// JSON quoting supplies the quotation marks and escapes quotes, backslashes and line breaks in a
// way that C++ reads the same.
std::string code(const std::string& text) { return json(text).dump(); }

/// Scenery has a namespace of its own, so that a prop may be called what a kind is.
std::string scenery_constant(const std::string& name) { return "baked_scenery::" + name; }

// The set lists each prop once and in order of name, so the text does not depend on the order in
// which the props were met.
std::string scenery_declarations(const std::set<std::string>& names) {
    std::string lines;
    for (const std::string& name : names) lines += fmt::format("extern const engine::sprite_info {};\n", name);
    return fmt::format("namespace baked_scenery {{\n{}}}\n\n", lines);
}

void write_code(const fs::path& file, const std::vector<std::string>& includes, const std::string& body) {
    std::string text = "// Written by the art bake. Change the files in assets/ instead.\n";
    if (file.extension() == ".h") text += "#pragma once\n";
    text += '\n';
    for (const std::string& include : includes) text += fmt::format("#include \"{}\"\n", include);
    write_if_changed(file, fmt::format("{}\nnamespace gravewick {{\n\n{}\n}}  // namespace gravewick\n", text, body));
}

/// Adds an array to `out` and returns what initialises a span of it. C++ has no empty arrays.
std::string define_array(std::string& out, std::string_view type, const std::string& name,
                         const std::vector<std::string>& items) {
    if (items.empty()) return "{}";
    out += fmt::format("static constexpr {} {}[] = {{\n    {},\n}};\n", type, name, fmt::join(items, ",\n    "));
    // The name means something only after the text in `out`, so whatever uses it must be appended
    // later.
    return name;
}

std::string code(const room::piece& piece) {
    return fmt::format("{{{}, 0, {}, {}, {}, {}, {}, {}, {}, engine::blend_mode::{}}}", scenery_constant(piece.sprite),
                       code(piece.position), code(piece.area), code(piece.tile), code(piece.scale), piece.angle,
                       code(piece.colouring.shade), piece.colouring.alpha, piece.additive ? "add" : "normal");
}

std::string code(const room::property& property) {
    return fmt::format("{{{}, {}, {}}}", code(property.name), code(property.text), property.number);
}

// For a std::string, only the overloads of code declared above this template are found, since
// lookup by argument would search namespace std alone.
template <class Item>
std::vector<std::string> code_of_each(const std::vector<Item>& items) {
    std::vector<std::string> lines;
    lines.reserve(items.size());
    for (const Item& each : items) lines.push_back(code(each));
    return lines;
}

// Works from the inside out, because an array has to be defined before the one that names it. A
// room called crypt with two filled layers gets crypt_pieces_0 and crypt_pieces_1, then
// crypt_scenery that lists both, and last the layout itself. The number is the count of layers
// done so far, so a layer without pieces still uses one up.
void define_room(std::string& out, const room& layout) {
    std::vector<std::string> layers;
    for (const room::layer& layer : layout.layers) {
        const std::string name = fmt::format("{}_pieces_{}", layout.name, layers.size());
        const std::string pieces = define_array(out, "engine::scenery_piece", name, code_of_each(layer.pieces));
        layers.push_back(fmt::format("{{{}, {}, {}}}", layer.depth, code(layer.parallax), pieces));
    }
    std::vector<std::string> placements;
    for (const room::instance& item : layout.instances) {
        const std::string name = fmt::format("{}_properties_{}", layout.name, placements.size());
        const std::string properties =
            define_array(out, "engine::placement_property", name, code_of_each(item.properties));
        placements.push_back(fmt::format("{{{}, {}, {}, {}}}", code(item.kind), code(item.box.top_left()),
                                         code(item.box.size()), properties));
    }
    // Elements in braces are evaluated from left to right, so the arrays are written in this
    // order, and before the layout below refers to them.
    const std::array lists{
        define_array(out, "std::string_view", layout.name + "_atlases", code_of_each(layout.atlases)),
        define_array(out, "engine::scenery_layer", layout.name + "_scenery", layers),
        define_array(out, "engine::placement", layout.name + "_placements", placements)};
    out += fmt::format("constinit const engine::room_layout {}{{{}, {}, {}, {}}};\n\n", layout.name, code(layout.name),
                       code(layout.size), code(layout.background), fmt::join(lists, ", "));
}

std::string sprite_definitions(const std::vector<sprite_record>& sprites) {
    std::set<std::string> scenery;
    std::string out;
    for (int index = 0; const sprite_record& each : sprites) {
        if (each.scenery) scenery.insert(each.name);
        // The index counts scenery and other sprites alike, in the order given, which
        // write_art_code has made that of the names.
        out += fmt::format("constinit const engine::sprite_info {}{{{}, {}, {}, {}, {}}};\n",
                           each.scenery ? scenery_constant(each.name) : each.name, code(each.name), index++,
                           each.frames, code(each.bounds), code(each.mask));
    }
    // A qualified name such as baked_scenery::urn can be defined only after it is declared in its
    // namespace, so the declarations go first.
    return scenery_declarations(scenery) + out;
}

std::string font_definitions(const std::vector<font_record>& fonts) {
    std::string out;
    for (const font_record& each : fonts) {
        out +=
            fmt::format("constinit const engine::font_info {}{{{}, {}, {}, {}, {}, {}}};\n", each.name, code(each.name),
                        code(each.file), code(each.fallback), each.size, each.baseline, each.line_height);
    }
    return out;
}

}  // namespace

void write_art_code(const fs::path& folder, const std::vector<std::string>& groups, std::vector<sprite_record> sprites,
                    const std::vector<font_record>& fonts) {
    std::ranges::sort(sprites, {}, &sprite_record::name);
    std::vector<std::string> headers{"baked/fonts.h"};
    for (const std::string& group : groups) {
        std::string lines;
        for (const sprite_record& each : sprites) {
            // Scenery stays out of the headers; rooms.cpp declares the props it uses by itself.
            if (each.group != group || each.scenery) continue;
            lines += fmt::format("extern const engine::sprite_info {};\n", each.name);
        }
        write_code(folder / (group + ".h"), {"engine/catalogue.h"}, lines);
        // art.cpp includes the headers gathered here, which gives its definitions external
        // linkage.
        headers.push_back("baked/" + group + ".h");
    }

    std::string lines;
    for (const font_record& each : fonts) lines += fmt::format("extern const engine::font_info {};\n", each.name);
    write_code(folder / "fonts.h", {"engine/catalogue.h"}, lines);
    write_code(folder / "art.cpp", headers, sprite_definitions(sprites) + font_definitions(fonts));
}

void write_room_code(const fs::path& folder, const std::vector<room>& rooms) {
    // Gathers the props of all the rooms, as rooms.cpp refers to objects that art.cpp defines. A
    // piece whose sprite was not baked as scenery shows up only when the game is linked.
    std::set<std::string> scenery;
    std::string declarations;
    std::string definitions;
    for (const room& each : rooms) {
        for (const room::layer& layer : each.layers) {
            for (const room::piece& piece : layer.pieces) scenery.insert(piece.sprite);
        }
        declarations += fmt::format("extern const engine::room_layout {};\n", each.name);
        define_room(definitions, each);
    }
    write_code(folder / "rooms.h", {"engine/room_layout.h"}, declarations);
    write_code(folder / "rooms.cpp", {"baked/rooms.h"}, scenery_declarations(scenery) + definitions);
}

}  // namespace bake
