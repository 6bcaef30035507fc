/*
 * Sorts a clip's keys into one track per bone and channel, ordered by phase, and works out a
 * bone's state at a given phase from them. Frame numbers become phases through phase_of, so keys
 * and sampled frames meet on the same scale. Numbers are blended between neighbouring keys, while
 * parts switch at once.
 */
#include "bake/art/clip.h"

#include <set>

namespace bake {

clip::clip(const json& entry)
    : frames_(entry.value("frames", 1)),
      loop_(entry.value("loop", false)),
      linear_(member(entry, "ease") == "linear"),
      ground_(member(entry, "ground")) {
    static const std::set<std::string> channels{"x", "y", "angle", "scale", "alpha", "part"};
    for (const auto& [name, bones] : member(entry, "keys").items()) {
        const double phase = phase_named(name);
        for (const auto& [bone, values] : bones.items()) {
            for (const auto& [channel, value] : values.items()) {
                if (!channels.contains(channel)) fail("key {}: bone '{}' has no '{}' to set", name, bone, channel);
                tracks_[bone][channel][phase] = value;
            }
        }
    }
}

// A loop of 4 frames lies at 0, 0.25, 0.5 and 0.75, as phase 1 would show frame 0 again. Without a
// loop they lie at 0, 1/3, 2/3 and 1.
double clip::phase_of(double frame, int count) const { return frame / std::max(1, loop_ ? count : count - 1); }

double clip::phase_named(const std::string& name) const {
    char* end = nullptr;
    const double number = std::strtod(name.c_str(), &end);
    const std::string_view unit = end;
    if (end == name.c_str() || (!unit.empty() && unit != "%")) fail("'{}' is no frame number or percentage", name);
    return unit.empty() ? phase_of(number, frames_) : number / 100;
}

vec2 clip::eased(const track& keys, double phase) const {
    const auto after = keys.upper_bound(phase);
    const bool before_first = after == keys.begin();
    const bool after_last = after == keys.end();
    const auto from = std::prev(before_first ? keys.end() : after);
    const auto to = after_last ? keys.begin() : after;
    if (!loop_ && before_first) return to_vec2(to->second);

    // In a loop the missing neighbour is borrowed from the other end, one turn away. With keys at
    // 0.25 and 0.75, phase 0 lies between -0.25 and 0.25, a share of 0.5.
    const double start = from->first - (before_first ? 1 : 0);
    const double end = to->first + (after_last ? 1 : 0);
    // Looped keys at 0 and 1 leave no span at phase 1, and the share would divide by zero.
    if ((!loop_ && after_last) || end <= start) return to_vec2(from->second);
    const double share = std::clamp((phase - start) / (end - start), 0.0, 1.0);
    const vec2 first = to_vec2(from->second);
    return first + (to_vec2(to->second) - first) * (linear_ ? share : share * share * (3 - 2 * share));
}

bone_key clip::sample(const std::string& bone, double phase) const {
    bone_key key;
    const auto found = tracks_.find(bone);
    if (found == tracks_.end()) return key;
    for (const auto& [channel, keys] : found->second) {
        if (channel == "x") key.offset.x = eased(keys, phase).x;
        if (channel == "y") key.offset.y = eased(keys, phase).x;
        if (channel == "angle") key.angle = eased(keys, phase).x;
        if (channel == "scale") key.scale = eased(keys, phase);
        if (channel == "alpha") key.alpha = eased(keys, phase).x;
        if (channel == "part") {
            // The margin lets a key count as reached when its phase and the sampled one differ
            // only by rounding.
            constexpr double rounding = 1e-9;
            const auto after = keys.upper_bound(phase + rounding);
            // The last key reached holds. Before the first one, or at a "*", the bone keeps the
            // look's picture.
            if (after != keys.begin() && std::prev(after)->second != "*") key.picture.emplace(std::prev(after)->second);
        }
    }
    return key;
}

}  // namespace bake
