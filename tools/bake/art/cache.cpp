/*
 * Keeps drawn sprites on disk as CBOR, with their texels compressed, so that a source whose digest
 * is known need not be drawn again. sprites_of asks remember for the entry of each source, which
 * is read from its file or else made by drawing and storing, and rebuilds the sprites from that
 * entry in both cases. The stored and restored functions must therefore mirror each other, and a
 * change to the layout calls for a new format_version.
 */
#include "bake/art/cache.h"

#include <zlib.h>

namespace bake {
namespace {

/// Raise it with every change to the bake that changes its results.
constexpr int format_version = 1;

json stored(const image& frame) {
    const uLong size = frame.texels.size() * sizeof(std::uint32_t);
    // Room for the worst case. compress2 then sets packed_size to what it really used, and the
    // buffer is cut to that.
    uLongf packed_size = compressBound(size);
    std::vector<std::uint8_t> packed(packed_size);
    const auto* bytes = reinterpret_cast<const Bytef*>(frame.texels.data());
    if (compress2(packed.data(), &packed_size, bytes, size, Z_BEST_SPEED) != Z_OK) fail("cannot compress a frame");
    packed.resize(packed_size);
    // restored_frame reads these by position, so their order matters.
    return {frame.left, frame.top, frame.width, frame.height, json::binary(std::move(packed))};
}

image restored_frame(const json& entry) {
    image frame{entry.at(0), entry.at(1), entry.at(2), entry.at(3)};
    frame.texels.resize(static_cast<std::size_t>(frame.width) * frame.height);
    uLongf size = frame.texels.size() * sizeof(std::uint32_t);
    const auto& packed = entry.at(4).get_binary();
    auto* bytes = reinterpret_cast<Bytef*>(frame.texels.data());
    // A frame without texels has nothing to unpack, and its buffer may be null.
    if (size > 0 && uncompress(bytes, &size, packed.data(), packed.size()) != Z_OK) fail("the bake cache is damaged");
    return frame;
}

json stored(const sprite& item) {
    json entry{{"name", item.name},
               {"resolution", item.resolution},
               {"across", item.repeats.across},
               {"down", item.repeats.down}};
    if (item.mask) entry["mask"] = {item.mask->left, item.mask->top, item.mask->right, item.mask->bottom};
    for (const image& frame : item.frames) entry["frames"].push_back(stored(frame));
    return entry;
}

sprite restored_sprite(const json& entry) {
    sprite item{.name = entry.at("name"),
                .resolution = entry.at("resolution"),
                .repeats = {entry.at("across"), entry.at("down")}};
    if (const json& mask = member(entry, "mask"); !mask.is_null()) item.mask = rect{mask[0], mask[1], mask[2], mask[3]};
    for (const json& frame : member(entry, "frames")) item.frames.push_back(restored_frame(frame));
    return item;
}

}  // namespace

json cache::remember(std::string_view kind, std::uint64_t key, const std::function<json()>& make) const {
    const fs::path file = folder_ / fmt::format("art-{}", format_version) / fmt::format("{:016x}.{}", key, kind);
    if (std::ifstream in{file, std::ios::binary}) {
        constexpr bool strict = true;
        constexpr bool throw_on_error = false;
        json kept = json::from_cbor(in, strict, throw_on_error);
        // A file that is cut short or has stray bytes after its value is discarded by the parser,
        // so the work is done afresh and filed again.
        if (!kept.is_discarded()) return kept;
    }
    json made = make();
    std::string bytes;
    json::to_cbor(made, bytes);
    write_if_changed(file, bytes);
    return made;
}

std::vector<sprite> cache::sprites_of(const std::vector<source>& sources, detail level) const {
    std::vector<std::vector<sprite>> batches(sources.size());
    in_parallel(sources.size(), [&](std::size_t index) {
        const json entries = remember(named_for(level, "sprites"), sources[index].digest, [&] {
            const std::vector<sprite> drawn = sources[index].draw(level);
            json::array_t list(drawn.size());
            // The list has its full length beforehand, so each task writes an element of its own
            // and the order stays that of drawing.
            in_parallel(drawn.size(), [&](std::size_t each) { list.at(each) = stored(drawn[each]); });
            return list;
        });
        for (const json& entry : entries) batches[index].push_back(restored_sprite(entry));
    });
    std::vector<sprite> sprites;
    for (auto& batch : batches) std::ranges::move(batch, std::back_inserter(sprites));
    return sprites;
}

std::vector<sprite> cache::sprites_named(std::vector<source> sources, const std::set<std::string>& names) const {
    const auto wanted = [&](const std::string& name) { return names.contains(name); };
    // A source is drawn and kept as a whole, so one wanted name brings its others along; those are
    // dropped afterwards.
    std::erase_if(sources, [&](const source& each) { return std::ranges::none_of(each.names, wanted); });
    std::vector<sprite> sprites = sprites_of(sources);
    std::erase_if(sprites, [&](const sprite& each) { return !wanted(each.name); });
    return sprites;
}

}  // namespace bake
