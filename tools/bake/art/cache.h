#pragma once

#include <functional>
#include <set>

#include "bake/art/reading.h"
#include "bake/art/sprite.h"

namespace bake {

/// Finished work, filed under a digest of what went into it. Several bakes may share the folder at the same time.
class cache {
public:
    explicit cache(fs::path folder) : folder_(std::move(folder)) {}

    /// What `make` returned for this key, now or in an earlier run.
    json remember(std::string_view kind, std::uint64_t key, const std::function<json()>& make) const;

    /// The sprites of all the sources, in their order.
    std::vector<sprite> sprites_of(const std::vector<source>& sources, detail level = detail::full) const;

    /// Only these sprites. Sources that make none of them are not drawn.
    std::vector<sprite> sprites_named(std::vector<source> sources, const std::set<std::string>& names) const;

private:
    fs::path folder_;
};

}  // namespace bake
