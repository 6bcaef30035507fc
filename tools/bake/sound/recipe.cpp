/*
 * Parses recipe text into sounds whose chains are fully expanded. A first pass over all files
 * gathers the parts and a second reads the sounds, so a part may be used above its definition or
 * in another file. Errors gain their context on the way out: read_step adds the sound's name,
 * for_each_line the file and line.
 */
#include "bake/sound/recipe.h"

#include <algorithm>
#include <functional>

namespace bake::sound {
namespace {

// A ninth level is taken for a part that uses itself, which would otherwise expand forever.
constexpr int deepest_nesting = 8;

/// A named piece of chain with parameters.
struct part {
    words parameters;
    words body;
};

using part_book = std::map<std::string, part>;

words after(const words& line, std::ptrdiff_t count) { return {line.begin() + count, line.end()}; }

/// Hands over each line that is not blank, without its comment, and adds the place to any error.
void for_each_line(const std::string& file, const std::string& text, const std::function<void(const words&)>& read) {
    std::istringstream in(text);
    std::string line;
    for (int line_number = 1; std::getline(in, line); ++line_number) {
        // Without a '#', find returns npos and substr keeps the whole line.
        const words found = split(line.substr(0, line.find('#')));
        try {
            if (!found.empty()) read(found);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(file + ":" + std::to_string(line_number) + ": " + error.what());
        }
    }
}

void read_part(const words& line, part_book& parts) {
    const auto equals = std::ranges::find(line, "=");
    // The '=' must come after 'part' and the name, so index 2 is the earliest. 'part thud F =
    // synth 0.2 sine $F' gives the parameter F and a body of four words.
    if (equals == line.end() || equals - line.begin() < 2) {
        throw std::runtime_error("expected 'part NAME PARAMETERS = CHAIN'");
    }
    const part definition{{line.begin() + 2, equals}, {equals + 1, line.end()}};
    if (!parts.emplace(line[1], definition).second) throw std::runtime_error("part " + line[1] + " is defined twice");
}

// Replaces each part name by its body, using up the words after it as values. With the part thud
// from above, 'thud 80 reverb' becomes 'synth 0.2 sine 80 reverb'.
words expand(const words& chain, const part_book& parts, int depth = 0) {
    words result;
    for (auto word = chain.begin(); word != chain.end(); ++word) {
        const auto found = parts.find(*word);
        if (found == parts.end()) {
            result.push_back(*word);
            continue;
        }
        // A copy, so that filling in the values leaves the book untouched for the next use.
        auto [parameters, body] = found->second;
        if (depth == deepest_nesting) throw std::runtime_error("part " + *word + " uses itself");
        // The distance includes the name itself: one parameter needs a distance of at least 2.
        if (chain.end() - word <= std::ssize(parameters)) throw std::runtime_error("part " + *word + " lacks values");
        // Only whole words match. The body is expanded after this, so a value can be handed on to
        // a part inside it.
        for (const auto& parameter : parameters) std::ranges::replace(body, "$" + parameter, *++word);
        result = result + expand(body, parts, depth + 1);
    }
    return result;
}

recipe read_heading(const std::string& file, const words& line) {
    const bool loops = line.size() == 6 && line[4] == "loop";
    if ((line.size() != 4 && !loops) || line[2] != "peak") {
        throw std::runtime_error("expected 'sound NAME peak LEVEL', then perhaps 'loop SECONDS'");
    }
    return {.file = file, .name = line[1], .peak = number(line[3]), .loop_seconds = loops ? number(line[5]) : 0};
}

layer read_layer(const words& line, const part_book& parts) {
    if (line.size() < 3) throw std::runtime_error("expected 'STARTS LEVEL CHAIN'");
    layer result{numbers(line[0]), number(line[1]), expand(after(line, 2), parts)};
    // A negative start would wrap to a huge offset when sample_count makes it unsigned.
    if (std::ranges::min(result.starts) < 0) throw std::runtime_error("a layer cannot start before its sound");
    return result;
}

void read_step(const words& line, const part_book& parts, recipe& sound) try {
    if (line[0] == "finish") {
        sound.finish = sound.finish + expand(after(line, 1), parts);
    } else {
        sound.layers.push_back(read_layer(line, parts));
    }
} catch (const std::runtime_error& error) {
    throw std::runtime_error(sound.name + ": " + error.what());
}

}  // namespace

// Works on expanded chains, so an edit to a part shows in the sounds that use it. File and name
// are left out, as they do not affect the samples.
std::string recipe::fingerprint() const {
    std::ostringstream text;
    text << peak << ' ' << loop_seconds;
    for (const auto& word : finish) text << ' ' << word;
    for (const auto& [starts, level, chain] : layers) {
        text << '\n' << level;
        for (const double start : starts) text << ',' << start;
        for (const auto& word : chain) text << ' ' << word;
    }
    return text.str();
}

std::vector<recipe> read_recipes(const std::map<std::string, std::string>& files) {
    part_book parts;
    for (const auto& [file, text] : files) {
        for_each_line(file, text, [&](const words& line) {
            if (line[0] == "part") read_part(line, parts);
        });
    }
    std::vector<recipe> recipes;
    for (const auto& source : files) {
        const std::string& file = source.first;
        for_each_line(file, source.second, [&](const words& line) {
            if (line[0] == "part") return;
            if (line[0] == "sound") return recipes.push_back(read_heading(file, line));
            // Without the file check, a stray layer at the top of one file would join the last
            // sound of the file before.
            if (recipes.empty() || recipes.back().file != file) throw std::runtime_error("expected 'sound' or 'part'");
            read_step(line, parts, recipes.back());
        });
    }
    return recipes;
}

}  // namespace bake::sound
