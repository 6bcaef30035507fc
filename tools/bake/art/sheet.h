#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "bake/art/reading.h"
#include "bake/art/svg.h"

namespace bake {

/// A sheet together with all that it borrows. Its own names come first, then those of each sheet it uses.
class sheet {
public:
    /// From the path of its JSON file. The drawings are not opened until `load_parts`.
    explicit sheet(const fs::path& file);

    /// Of all the files involved.
    std::uint64_t digest() const;

    std::vector<std::string> sprite_names() const;

    void load_parts();

    /// The entry of one of the "sprites", "rigs", "looks" or "clips", with whatever it is "like" filled in.
    json entry(const std::string& section, const std::string& name) const;

    /// What a name in a picture stands for: one of the two, or neither.
    struct meaning {
        const json* picture = nullptr;
        const part* drawing = nullptr;
    };
    /// Pictures that are `open` are passed over, so that a picture can be built on the part of the same name.
    meaning find(const std::string& name, const std::vector<const json*>& open) const;

private:
    struct page {
        fs::path stem;
        json data;
        std::map<std::string, part> parts;
    };

    void add(const fs::path& stem);
    json entry(const std::string& section, const std::string& name, std::vector<const json*> open) const;

    std::deque<page> pages_;
};

/// `base` with the keys of `changes` applied. Tables of bones and of keys are added to, all else is replaced.
json overlaid(json base, const json& changes);

}  // namespace bake
