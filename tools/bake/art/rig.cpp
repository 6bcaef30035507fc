#include "bake/art/rig.h"

namespace bake {
namespace {

double to_degrees(double angle) { return angle / engine::radians(1); }

/// The turn that points something hanging straight down along `v`.
double swing_towards(vec2 v) { return to_degrees(std::atan2(v.x, v.y)); }

/// A triangle's angle between the sides `a` and `b`; 0 or 180 where the sides do not meet.
double corner_between(double a, double b, double opposite) {
    if (a * b == 0) return 0;
    return to_degrees(std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0, 1.0)));
}

struct bone {
    std::string name{};
    std::string parent{};
    vec2 at{};
    bone_key key{};
    const json* limb = nullptr;  ///< The one whose upper bone this is.

    /// Lengthens its picture and moves its children outward, but does not distort them.
    double stretch = 1;
    bool visited = false;
    std::optional<affine> place{};
    double alpha = 1;
};

/// Places each bone when it is first asked for, so that parents and targets may be listed in any order.
class skeleton {
public:
    skeleton(const json& rig, const json& moved, const clip& motion, double phase) {
        for (const json& entry : rig.at("bones")) {
            bone& added = bones_.emplace_back(bone{.name = entry.at("name")});
            if (const json& parent = member(entry, "parent"); !parent.is_null()) added.parent = parent;
            if (entry.contains("at")) added.at = to_vec2(entry["at"]);
            added.key = motion.sample(added.name, phase);
        }
        for (const auto& [name, at] : moved.items()) named(name).at = to_vec2(at);
        for (const json& limb : member(rig, "limbs")) named(limb.at("upper")).limb = &limb;
    }

    std::vector<posed_bone> posed() {
        std::vector<posed_bone> result;
        for (bone& each : bones_) {
            settle(each);
            result.push_back({each.name, *each.place * affine::scale({1, each.stretch}), each.alpha, each.key.picture});
        }
        return result;
    }

private:
    bone& named(const std::string& name) {
        const auto found = std::ranges::find(bones_, name, &bone::name);
        if (found == bones_.end()) fail("the rig has no bone '{}'", name);
        return *found;
    }

    const bone& settle(bone& item) {
        if (item.place) return item;
        if (std::exchange(item.visited, true)) fail("bone '{}' depends on itself", item.name);
        static const bone root{.place = affine{}};
        const bone& parent = item.parent.empty() ? root : settle(named(item.parent));
        const vec2 offset = item.at + item.key.offset;
        const affine pivot = *parent.place * affine::shift({offset.x, offset.y * parent.stretch});
        if (item.limb && !pivot.flat()) reach(item, pivot);
        item.place = pivot * affine::placing({}, item.key.angle, item.key.scale);
        item.alpha = parent.alpha * item.key.alpha;
        return item;
    }

    /// Overrules the keys of a limb's two bones so that it ends on its target.
    void reach(bone& upper, const affine& pivot) {
        const json& limb = *upper.limb;
        bone& lower = named(limb.at("lower"));
        const vec2 target = pivot.inverse()(settle(named(limb.at("target"))).place->origin);
        const double first = length(lower.at);
        const double second = limb.at("length");
        const double span = length(target);
        const double bend = limb.value("bend", 1.0);

        upper.stretch = lower.stretch = std::max(1.0, span / (first + second));
        const double slant = swing_towards({lower.at.x, lower.at.y * upper.stretch});
        upper.key.angle = swing_towards(target) + bend * corner_between(first, span, second) - slant;
        lower.key.angle = slant - bend * (180 - corner_between(first, second, span));
        upper.key.scale = lower.key.scale = {1, 1};
        lower.key.offset = {};
    }

    std::vector<bone> bones_;
};

}  // namespace

std::vector<posed_bone> pose(const json& rig, const json& moved, const clip& motion, double phase) {
    return skeleton(rig, moved, motion, phase).posed();
}

}  // namespace bake
