#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bake/art/image.h"

namespace bake {

/// Texels to a room pixel, where the artist names no other figure.
inline constexpr double default_resolution = 3;

/// All art is baked twice. A window of up to twice the view's size needs less than half the texels of a larger one.
enum class detail { full, reduced };

inline std::string named_for(detail level, const std::string& name) {
    return level == detail::full ? name : name + "-reduced";
}

/// Soft pictures have no detail to spare, and those that are made to be magnified keep their lead.
inline double resolution_at(detail level, double full) {
    constexpr double reduced_resolution = 2;
    if (level == detail::full || full <= reduced_resolution) return full;
    return std::max(reduced_resolution, full * reduced_resolution / default_resolution);
}

/// The axes along which a picture is laid edge to edge with itself.
struct repetition {
    bool across = false;
    bool down = false;
};

struct sprite {
    std::string name{};
    double resolution = default_resolution;
    std::vector<image> frames{};
    std::optional<engine::rect> mask{};  ///< The bounds, if there is none.
    repetition repeats{};

    affine texels_to_room() const { return affine::scale(engine::uniform(1 / resolution)); }

    engine::rect bounds() const {
        engine::rect all;
        for (const image& frame : frames) all = united(all, frame.box());
        return {all.left / resolution, all.top / resolution, all.right / resolution, all.bottom / resolution};
    }
};

/// A file that makes sprites. Drawing them is put off, because most runs find them in the cache.
struct source {
    std::string group{};
    std::string file{};
    std::vector<std::string> names{};  ///< Of its sprites.
    bool scenery = false;              ///< Only rooms refer to them, so no header declares them.
    std::uint64_t digest = 0;          ///< Of everything that decides how they look.
    std::function<std::vector<sprite>(detail)> draw{};
};

}  // namespace bake
