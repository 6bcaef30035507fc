/*
 * Cuts text into words and turns words into finite numbers, throwing on malformed ones. The list
 * reader builds on the splitter and the single-number reader, and the + operator lets a command
 * line be joined from parts.
 */
#pragma once

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Recipes and command lines are both lists of words.
namespace bake::sound {

using words = std::vector<std::string>;

inline words split(const std::string& text, char separator = ' ') {
    words result;
    std::istringstream in(text);
    for (std::string word; std::getline(in, word, separator);) {
        // Neighbouring separators yield empty pieces, which are dropped, so "1,,2" cut at commas
        // gives two words.
        if (!word.empty()) result.push_back(word);
    }
    return result;
}

inline words operator+(words first, const words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

inline double number(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The end check refuses trailing text, as in "12x"; the finite check refuses "inf" and "nan",
    // which from_chars accepts.
    if (error != std::errc() || end != word.end() || !std::isfinite(value)) {
        throw std::runtime_error("'" + std::string(word) + "' is not a number");
    }
    return value;
}

/// Reads "1,2.5,4".
inline std::vector<double> numbers(const std::string& word) {
    std::vector<double> values;
    for (const auto& item : split(word, ',')) values.push_back(number(item));
    if (values.empty()) throw std::runtime_error("'" + word + "' is not a list of numbers");
    return values;
}

}  // namespace bake::sound
