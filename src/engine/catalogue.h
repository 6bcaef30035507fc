#pragma once

#include <span>
#include <string_view>

#include "engine/geometry.h"

/// What the rules know about the assets. The bake writes one constant for each sprite, sound and font; pixels and
/// samples stay in files that only the platform layer opens.
namespace engine {

struct sprite_info {
    std::string_view name;
    int index;  ///< Counts the sprites from 0.
    int frames;
    rect bounds;  ///< What all frames together cover, relative to the origin.
    rect mask;    ///< The collision box, relative to the origin.
};

struct sound_info {
    std::string_view name;
    int index;  ///< Counts the sounds from 0.
    double seconds;
    bool music;             ///< Streamed, one at a time.
    std::string_view file;  ///< Relative to the asset folder.
};

struct font_info {
    std::string_view name;
    std::string_view file;      ///< Relative to the asset folder.
    std::string_view fallback;  ///< Where the letters that `file` lacks are drawn from, if anywhere.
    double size;                ///< The em, in room pixels.
    double baseline;            ///< Below the top of a line.
    double line_height;
};

/// Refers to one of the baked constants, or to none.
template <class Info>
class asset_id {
public:
    constexpr asset_id() = default;
    constexpr asset_id(const Info& info) : info_(&info) {}

    constexpr const Info* operator->() const { return info_; }
    constexpr const Info& operator*() const { return *info_; }
    constexpr explicit operator bool() const { return info_ != nullptr; }
    constexpr bool operator==(const asset_id&) const = default;

private:
    const Info* info_ = nullptr;
};

using sprite_id = asset_id<sprite_info>;
using sound_id = asset_id<sound_info>;
using font_id = asset_id<font_info>;

}  // namespace engine
