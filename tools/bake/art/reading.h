#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/common.h"
#include "engine/colour.h"
#include "engine/geometry.h"

/// Reading what artists write, and telling them in one line where it is wrong.
namespace bake {

using engine::colour;
using engine::rect;
using engine::vec2;
using nlohmann::json;

template <class... Values>
[[noreturn]] void fail(fmt::format_string<Values...> message, Values&&... values) {
    throw std::runtime_error(fmt::format(message, std::forward<Values>(values)...));
}

/// Runs `work` and puts `where` in front of whatever goes wrong in it.
template <class Work>
auto within(const std::string& where, const Work& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(where + ": " + error.what());
    }
}

json read_json(const fs::path& file);

/// The member of that name; null when there is none.
const json& member(const json& object, std::string_view name);

/// The entries of a folder in the order of their names; none when there is no such folder.
std::vector<fs::path> entries_of(const fs::path& folder);

/// From `[x, y]`, or from one number for both.
vec2 to_vec2(const json& value);

/// A colour to multiply with.
struct tint {
    colour shade = engine::colours::white;
    double alpha = 1;

    tint operator*(const tint& other) const;
};

/// From "#rgb", "#rrggbb" or Tiled's "#aarrggbb". Null changes nothing.
tint to_tint(const json& value);

/// Returns the name if it can be that of a C++ constant.
const std::string& checked_identifier(const std::string& name);

}  // namespace bake
