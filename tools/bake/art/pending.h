/*
 * Appends one source of placeholder boxes per group folder, made from the lines whose names are
 * not defined yet. `add_pending` knows the real names just from the list it is given, so the real
 * sources have to be in that list before the call.
 */
#pragma once

#include <set>
#include <sstream>

#include "bake/art/reading.h"
#include "bake/art/sprite.h"

/// Stand-ins for sprites that are not drawn yet: each line of a group's `pending.txt`
/// (`name frames left top right bottom`) is an outlined box until a sheet defines that name.
namespace bake {

inline sprite stand_in(const std::string& line) {
    sprite box{.resolution = 1};
    int frames = 0;
    rect mask;
    std::istringstream fields(line);
    if (!(fields >> box.name >> frames >> mask.left >> mask.top >> mask.right >> mask.bottom) || frames < 1) {
        fail("cannot read '{}'", line);
    }
    image picture = image::covering(mask);
    painter pen(picture);
    pen.set_colour(engine::colours::grey, 0.4);
    pen.fill(mask);
    pen.set_colour(engine::colours::silver);
    pen.outline(mask, 1);
    box.frames.assign(frames, picture);
    box.mask = mask;
    return box;
}

inline void add_pending(const fs::path& folder, std::vector<source>& sources) {
    std::set<std::string> defined;
    for (const source& each : sources) defined.insert(each.names.begin(), each.names.end());
    for (const fs::path& group : entries_of(folder)) {
        source boxes{.group = group.filename(), .file = group / "pending.txt", .digest = digest("pending")};
        std::vector<sprite> sprites;
        std::ifstream lines(boxes.file);
        for (std::string line; std::getline(lines, line);) {
            const std::string name = line.substr(0, line.find_first_of(" \t#"));
            // Blank lines and lines that start with `#` give an empty name. A name is recorded as
            // it is taken, so of two equal ones the first wins, even across groups.
            if (name.empty() || !defined.insert(name).second) continue;
            sprites.push_back(within(boxes.file, [&] { return stand_in(line); }));
            boxes.names.push_back(name);
            // Chained over the accepted lines, so the digest changes with a box, or when a line
            // drops out because its sprite is drawn now.
            boxes.digest = digest(line, boxes.digest);
        }
        boxes.draw = [sprites] { return sprites; };
        if (!sprites.empty()) sources.push_back(std::move(boxes));
    }
}

}  // namespace bake
