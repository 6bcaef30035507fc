#pragma once

#include <map>
#include <optional>
#include <string>

#include "bake/art/reading.h"

namespace bake {

/// What a clip does to one bone at one moment.
struct bone_key {
    vec2 offset{};
    double angle = 0;
    vec2 scale{1, 1};
    double alpha = 1;
    std::optional<json> picture{};  ///< In place of the look's.
};

/// Keys over time. Time is a phase from 0 to 1, so that a clip can be played at any length.
class clip {
public:
    /// Holds every bone at rest.
    clip() = default;
    explicit clip(const json& entry);

    int frames() const { return frames_; }
    const json& ground() const { return ground_; }

    /// The phase of one frame out of `count`.
    double phase_of(double frame, int count) const;
    /// From a frame number or a percentage.
    double phase_named(const std::string& name) const;

    bone_key sample(const std::string& bone, double phase) const;

private:
    using track = std::map<double, json>;

    /// The value of a track, as a pair because a scale may be one.
    vec2 eased(const track& keys, double phase) const;

    int frames_ = 1;
    bool loop_ = false;
    bool linear_ = false;
    json ground_;
    std::map<std::string, std::map<std::string, track>> tracks_;  ///< By bone, then by what they set.
};

}  // namespace bake
