#pragma once

#include <span>
#include <string_view>

#include "engine/geometry.h"

namespace drive {

/// The words of one command, taken from the front. Throws std::runtime_error for one that is missing or malformed.
class arguments {
public:
    explicit arguments(std::string_view line) : rest_(line) {}

    std::string_view word();
    double number();
    double number(double least, double most);
    /// X and Y, near enough for the game's sums to stay in range.
    engine::vec2 point();
    int integer(int least, int most);
    /// The word's place among `names`.
    int one_of(std::span<const std::string_view> names);
    /// Whether the word is `yes` rather than `no`.
    bool either(std::string_view yes, std::string_view no);
    /// Takes the next word only if it is this one.
    bool take(std::string_view wanted);
    /// All that follows the blank after the last word taken.
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

}  // namespace drive
