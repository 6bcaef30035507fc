/*
 * Generates the C++ constants for the baked sounds: a header that declares one per sound, a header
 * that declares the list of them, and a source that defines both. One pass over the entries fills
 * three text streams, so a sound's number equals its place in the list. Durations and file paths
 * go into the source alone, so a sound that only changes its length leaves both headers as they
 * were.
 */
#include "bake/sound/catalogue.h"

#include <iomanip>
#include <sstream>

#include "bake/common.h"

namespace bake::sound {
namespace {

constexpr std::string_view header_opening = "#pragma once\n\n#include \"engine/catalogue.h\"\n";
constexpr std::string_view source_opening = "#include \"baked/sounds.h\"\n#include \"baked/sound_catalogue.h\"\n";

void write_code(const fs::path& path, std::string_view opening, std::string_view body) {
    std::ostringstream code;
    code << "// Written by the sound bake from assets/sounds and assets/music.\n"
         << opening << "\nnamespace gravewick {\n\n"
         << body << "\n}  // namespace gravewick\n";
    write_if_changed(path, code.str());
}

}  // namespace

void write_catalogue(std::span<const catalogue_entry> entries, const fs::path& folder) {
    std::ostringstream declarations;
    std::ostringstream definitions;
    std::ostringstream list;
    definitions << std::boolalpha << std::fixed;
    for (int index = 0; const auto& entry : entries) {
        declarations << "extern const engine::sound_info " << entry.name << ";\n";
        // An effect boom of 1.5 seconds at the head of the list becomes boom{"boom", 0, 1.500000,
        // false, "sounds/boom.wav"}. The name also stands bare as an identifier, so it must be a
        // valid one by now.
        definitions << "constinit const engine::sound_info " << entry.name << '{' << std::quoted(entry.name) << ", "
                    << index++ << ", " << entry.seconds << ", " << entry.music << ", " << std::quoted(entry.file())
                    << "};\n";
        list << "    " << entry.name << ",\n";
    }
    definitions << "\nconstexpr engine::sound_id sound_list[] = {\n"
                << list.str() << "};\nconstinit const std::span<const engine::sound_id> all_sounds{sound_list};\n";

    write_code(folder / "sounds.h", header_opening, declarations.str());
    write_code(folder / "sound_catalogue.h", header_opening,
               "extern const std::span<const engine::sound_id> all_sounds;\n");
    write_code(folder / "sounds.cpp", source_opening, definitions.str());
}

}  // namespace bake::sound
