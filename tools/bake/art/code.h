#pragma once

#include <string>
#include <vector>

#include "bake/art/room.h"

/// The C++ that the game is compiled with.
namespace bake {

struct sprite_record {
    std::string name;
    std::string group;
    bool scenery;
    std::size_t frames;
    rect bounds;
    rect mask;
};

struct font_record {
    std::string name;
    std::string file;
    std::string fallback{};  ///< Empty when the face has none.
    double size;
    double baseline;
    double line_height;
};

/// Writes one header for each of the `groups`, fonts.h and art.cpp.
void write_art_code(const fs::path& folder, const std::vector<std::string>& groups, std::vector<sprite_record> sprites,
                    const std::vector<font_record>& fonts);

/// Writes rooms.h and rooms.cpp.
void write_room_code(const fs::path& folder, const std::vector<room>& rooms);

}  // namespace bake
