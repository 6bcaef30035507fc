/*
 * Draws the sprites that a sheet describes, by turning nested pictures into flat lists of stamps
 * and printing one list per frame. A picture may be a name, a posed look, a part with settings or
 * a list; picture calls itself for what is inside, and as_layer applies the settings on the way
 * out, so inner ones take effect before outer ones. sheet_sources only lists what there is to
 * draw, and drawing starts when a source's draw is called. The sprites of a sheet are drawn in
 * parallel, each by a composer of its own, and share the loaded sheet.
 */
#include "bake/art/composer.h"

#include <limits>

#include "bake/art/rig.h"
#include "bake/art/sheet.h"
#include "bake/art/stamp.h"

namespace bake {
namespace {

using stamps = std::vector<stamp>;

void append(stamps& to, stamps more) { std::ranges::move(more, std::back_inserter(to)); }

bool is_named(const stamp& item, const json& names) {
    return std::any_of(names.begin(), names.end(), [&](const json& name) {
        return std::ranges::count(item.labels, name.get_ref<const std::string&>()) > 0;
    });
}

// Moves the figure as a whole until its lowest point lies at `ground`. The y axis points down, so
// the lowest point is the largest y: 12 with a ground of 0 moves it by -12. Cuts, fully clear
// stamps and flat ones do not count, and if no others are left the figure stays where it is.
void rest_on(stamps& figure, double ground) {
    double lowest = -std::numeric_limits<double>::infinity();
    for (const stamp& each : figure) {
        if (each.cuts || each.colouring.alpha <= 0 || each.place.flat()) continue;
        lowest = std::max(lowest, each.drawing->lowest_point(each.place));
    }
    if (!std::isfinite(lowest)) return;
    for (stamp& each : figure) each.place.origin.y += ground - lowest;
}

void make_overlay(stamps& figure, const json& kept) {
    for (stamp& each : figure) {
        // The others are not removed but keep their place in the order, as cuts.
        each.cuts = !is_named(each, kept);
        // The tint is dropped but the opacity kept: a stamp of alpha 0.5 in a layer of 0.4 ends
        // with 0.2 and a layer_alpha of 1.
        each.colouring = {.alpha = each.colouring.alpha * std::exchange(each.layer_alpha, 1)};
        each.layer = 0;
    }
}

/// Turns the pictures of one sprite into stamps.
class composer {
public:
    explicit composer(const sheet& names) : sheet_(names) {}

    /// The sprite's entry serves as the outermost layer of each of its frames.
    std::vector<stamps> frames_of(const json& entry) {
        std::vector<stamps> frames;
        const json& listed = member(entry, "frames");
        if (listed.is_array()) {
            for (const json& each : listed) frames.push_back(as_layer(picture(each), entry));
        } else if (listed.is_string()) {
            for (int index = 0; index < entry.value("count", 1); ++index) {
                frames.push_back(as_layer(named(fmt::format(fmt::runtime(listed.get<std::string>()), index)), entry));
            }
        } else if (entry.contains("look")) {
            const clip& motion = clip_of(entry);
            // Naming one "frame" makes a still, so the count then defaults to 1 and not to the
            // clip's length.
            const int count = entry.value("count", entry.contains("frame") ? 1 : motion.frames());
            // posed applies the entry as a layer itself; doing it again here would place and tint
            // the figure twice.
            for (int index = 0; index < count; ++index) frames.push_back(posed(entry, phase_of(entry, index, count)));
        }
        if (frames.empty()) fail("it needs \"frames\" or a \"look\"");
        if (entry.value("reverse", false)) std::ranges::reverse(frames);
        return frames;
    }

private:
    stamps picture(const json& item) {
        if (item.is_string()) return named(item);
        if (item.contains("look")) return posed(item, phase_of(item, 0, 1));
        if (item.contains("part")) return as_layer(picture(item["part"]), item);
        if (!item.is_array() && !item.is_null()) fail("{} is no picture", item.dump());
        stamps all;
        for (const json& each : item) append(all, picture(each));
        return all;
    }

    stamps named(const std::string& name) {
        const sheet::meaning found = sheet_.find(name, open_);
        if (found.drawing) return {stamp{.drawing = found.drawing}};
        if (!found.picture) fail("there is no part or picture '{}'", name);
        open_.push_back(found.picture);
        stamps all = picture(*found.picture);
        open_.pop_back();
        return all;
    }

    const clip& clip_of(const json& item) {
        const json& name = member(item, "clip");
        if (name.is_null()) return rest_;
        // A clip is read once per composer. References handed out stay good while others are
        // added, because a std::map does not move its elements; frames_of holds one through its
        // loop.
        if (!clips_.contains(name)) {
            const json entry = sheet_.entry("clips", name);
            clips_[name] = within("clip " + name.dump(), [&] { return clip(entry); });
        }
        return clips_[name];
    }

    /// Of the frame that the item names, or else of frame `index` out of `count`.
    double phase_of(const json& item, int index, int count) {
        const clip& motion = clip_of(item);
        const json& frame = member(item, "frame");
        // Text is measured against the clip's own frames, a number against the item's "count" if
        // it has one: frame 2 of 5 without a loop is phase 0.5.
        if (frame.is_string()) return motion.phase_named(frame);
        if (frame.is_number()) return motion.phase_of(frame, item.value("count", motion.frames()));
        return motion.phase_of(index, count);
    }

    stamps posed(const json& item, double phase) {
        const json look = overlaid(sheet_.entry("looks", item["look"]), item);
        const json& parts = member(look, "parts");
        const clip& motion = clip_of(item);
        const std::vector<posed_bone> bones =
            pose(sheet_.entry("rigs", look.at("rig")), member(look, "at"), motion, phase);
        for (const auto& hung : parts.items()) {
            if (std::ranges::count(bones, hung.key(), &posed_bone::name) == 0) {
                fail("rig {} has no bone '{}'", look["rig"].dump(), hung.key());
            }
        }

        stamps figure;
        for (const posed_bone& bone : bones) {
            for (stamp& each : picture(bone.picture ? *bone.picture : member(parts, bone.name))) {
                each.place = bone.place * each.place;
                each.colouring.alpha *= bone.alpha;
                each.labels.push_back(bone.name);
                figure.push_back(std::move(each));
            }
        }
        // An item's own "ground" takes precedence, and one that is null turns the clip's off.
        if (!item.contains("ground") && motion.ground().is_number()) rest_on(figure, motion.ground());
        return as_layer(std::move(figure), item);
    }

    // The order of the steps matters. Ground comes first, so hidden stamps still bear on where the
    // figure rests, and that move happens before the layer's own scale and turn. Tags are added
    // after "hide" and "only" are dealt with, so only layers further out can use them.
    stamps as_layer(stamps content, const json& layer) {
        if (member(layer, "ground").is_number()) rest_on(content, layer["ground"]);
        std::erase_if(content, [&](const stamp& each) { return is_named(each, member(layer, "hide")); });
        if (!member(layer, "only").empty()) make_overlay(content, layer["only"]);

        const affine place = affine::placing({layer.value("x", 0.0), layer.value("y", 0.0)}, layer.value("angle", 0.0),
                                             to_vec2(layer.value("scale", json(1))));
        const tint colouring = to_tint(member(layer, "tint"));
        for (stamp& each : content) {
            each.place = place * each.place;
            each.colouring = each.colouring * colouring;
            for (const json& tag : member(layer, "tag")) each.labels.push_back(tag);
        }
        if (const double alpha = layer.value("alpha", 1.0); alpha < 1) fade(content, alpha);
        return content;
    }

    // Fades the stamps as a group, marked by a shared layer number; 0 is left for stamps in no
    // layer. A stamp remembers one layer only, so an earlier one is folded into its own alpha:
    // after 0.5 and then 0.4, its alpha is halved and layer_alpha is 0.4.
    void fade(stamps& content, double alpha) {
        ++layers_;
        for (stamp& each : content) {
            each.colouring.alpha *= std::exchange(each.layer_alpha, std::max(0.0, alpha));
            each.layer = layers_;
        }
    }

    const sheet& sheet_;
    const clip rest_{};
    std::map<std::string, clip> clips_;
    std::vector<const json*> open_;  ///< The named pictures that are being spelled out.
    int layers_ = 0;
};

sprite draw_sprite(const sheet& from, const std::string& name, detail level) {
    const json entry = from.entry("sprites", checked_identifier(name));
    sprite result{.name = name, .resolution = resolution_at(level, entry.value("resolution", default_resolution))};
    if (result.resolution <= 0) fail("its resolution must be above 0");
    if (const json& mask = member(entry, "mask"); !mask.is_null()) {
        if (mask.size() != 4) fail("its mask must be [left, top, right, bottom]");
        result.mask = rect{mask[0], mask[1], mask[2], mask[3]};
    }
    for (const stamps& frame : composer(from).frames_of(entry))
        result.frames.push_back(print(frame, result.resolution));
    return result;
}

std::vector<sprite> draw_sheet(const fs::path& file, detail level) {
    sheet from(file);
    // This has to be done before the parallel part, where the sheet is shared and only read.
    from.load_parts();
    const std::vector<std::string> names = from.sprite_names();
    std::vector<sprite> sprites(names.size());
    in_parallel(names.size(), [&](std::size_t index) {
        sprites[index] =
            within(file.string() + ": " + names[index], [&] { return draw_sprite(from, names[index], level); });
    });
    return sprites;
}

}  // namespace

std::vector<source> sheet_sources(const fs::path& folder) {
    std::vector<source> sources;
    for (const fs::path& group : entries_of(folder)) {
        for (const fs::path& file : entries_of(group)) {
            if (file.extension() != ".json") continue;
            const sheet from(file);
            // The drawing function keeps a copy of the path and opens the file anew, since this
            // sheet is gone after the loop step.
            sources.push_back({.group = group.filename(),
                               .file = file,
                               .names = from.sprite_names(),
                               .digest = from.digest(),
                               .draw = [file](detail level) { return draw_sheet(file, level); }});
        }
    }
    return sources;
}

}  // namespace bake
