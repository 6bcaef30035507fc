/*
 * Takes a command apart from the front and throws, naming what was expected, when a word does not
 * fit. The typed readers get their text through word(), which moves the view of the remaining line
 * forward. That view does not own its text, so the line must outlive the object.
 */
#include "drive/arguments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/text.h"

namespace drive {
namespace {

[[noreturn]] void reject(std::string_view found, const std::string& expected) {
    throw std::runtime_error("expected " + expected + ", not '" + std::string(found) + "'");
}

}  // namespace

std::string_view arguments::word() {
    const std::size_t start = rest_.find_first_not_of(' ');
    if (start == std::string_view::npos) throw std::runtime_error("a word is missing");
    const std::string_view found = rest_.substr(start, rest_.find(' ', start) - start);
    // Drops the word and one blank after it; further blanks stay in rest(). The min covers the
    // last word, which has no blank behind it.
    rest_.remove_prefix(std::min(rest_.size(), start + found.size() + 1));
    return found;
}

double arguments::number() {
    const std::string_view text = word();
    const std::optional<double> value = engine::parse_number(text);
    if (!value) reject(text, "a number");
    return *value;
}

double arguments::number(double least, double most) {
    const double value = number();
    // Both ends are allowed. NaN fails both comparisons and is refused as well.
    if (value >= least && value <= most) return value;
    reject(engine::number_text(value), engine::number_text(least) + " to " + engine::number_text(most));
}

engine::vec2 arguments::point() {
    constexpr double furthest = 1e6;
    // Braces fix the order of evaluation from left to right, so X is taken before Y.
    return {number(-furthest, furthest), number(-furthest, furthest)};
}

int arguments::integer(int least, int most) {
    const double value = number(least, most);
    // The range was checked first, so the value fits an int when it is converted.
    if (value != std::floor(value)) reject(engine::number_text(value), "a whole number");
    return static_cast<int>(value);
}

int arguments::one_of(std::span<const std::string_view> names) {
    const std::string_view text = word();
    const auto found = std::ranges::find(names, text);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    std::string choices = "one of";
    for (const std::string_view name : names) choices.append(" ").append(name);
    reject(text, choices);
}

bool arguments::either(std::string_view yes, std::string_view no) { return one_of(std::array{yes, no}) == 0; }

bool arguments::take(std::string_view wanted) {
    // Reads ahead on a copy, which replaces this object only on a match, so another word stays
    // untaken. With no word left it throws.
    arguments ahead = *this;
    if (ahead.word() != wanted) return false;
    *this = ahead;
    return true;
}

}  // namespace drive
