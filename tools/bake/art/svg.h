#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "bake/art/image.h"
#include "bake/art/reading.h"

namespace bake {

/// One drawing of a sheet, around its pivot. It is rendered once for each size it is needed in, by whichever thread
/// asks first; posing then only moves those texels about.
class part {
public:
    /// `root` is the start of the `<svg>` tag without a size, `body` everything inside it.
    part(std::string root, std::string body) : root_(std::move(root)), body_(std::move(body)) {}

    /// With that many texels to a room pixel along each axis.
    const image& raster(vec2 density) const;

    /// The lowest solid point when placed so; minus infinity if there is none.
    double lowest_point(const affine& place) const;

private:
    std::string document(const rect& view) const;
    image render(vec2 density) const;

    std::string root_;
    std::string body_;
    mutable std::mutex mutex_;
    mutable std::map<std::pair<double, double>, image> rasters_;
    mutable std::once_flag traced_;
    mutable std::vector<vec2> outline_;
};

class svg_file {
public:
    explicit svg_file(const fs::path& file);

    /// Of the page, in room pixels.
    vec2 size() const;

    /// The page, stretched to that many texels.
    image render(vec2 texels) const;

    /// The top-level elements by their ids.
    std::map<std::string, part> parts() const;

private:
    std::string text_;
    pugi::xml_document tree_;
};

}  // namespace bake
