#include "platform/video/atlas.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <future>
#include <span>
#include <stdexcept>
#include <utility>

#include <SDL_image.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include "platform/video/texels.h"

namespace platform {
namespace {

constexpr std::string_view full_index = "atlas.json";
constexpr std::string_view reduced_index = "atlas-reduced.json";
/// Clear of the 2 that they are baked for: the zoom of such a window wavers in its last digit as the view moves.
constexpr double largest_reduced_zoom = 2.1;

/// Frames are cut into squares of so many texels to find their clear and opaque parts; smaller ones count as one.
/// Cutting a frame the size of a zombie saves few pixels, and each part costs the batch as much as a whole frame.
constexpr int square = 16;
constexpr int least_squares_across = 6;

/// A decoded page takes 16 MB until it is uploaded.
constexpr std::size_t pages_decoded_at_once = 2;

/// Left to itself, the allocator learns to keep blocks the size of a page: some for every thread that has decoded one.
void have_large_blocks_given_back() {
    constexpr int large_block = 1 << 20;
    ::mallopt(M_MMAP_THRESHOLD, large_block);
    ::mallopt(M_TRIM_THRESHOLD, 4 * large_block);
}

/// Finds a page that is missing or cut short without the cost of decoding it.
void check_page(const std::filesystem::path& file) {
    constexpr std::string_view png_ending = "IEND\xae\x42\x60\x82";
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot open " + file.string());
    std::string ending(png_ending.size(), '\0');
    stream.seekg(-std::ssize(ending), std::ios::end).read(ending.data(), std::ssize(ending));
    if (ending != png_ending) throw std::runtime_error(file.string() + " is damaged");
}

atlas_frame read_frame(const nlohmann::json& entry, double resolution) {
    if (entry.empty()) return {};
    const auto [page, x, y, width, height, left, top] = entry.get<std::array<double, 7>>();
    const vec2 size{width, height};
    return {static_cast<std::size_t>(page), rect::at({x, y}, size), rect::at({left, top}, size / resolution)};
}

enum class coverage { clear, opaque, partial };

/// What the texels in the area, and the ring round it that smooth filtering reaches, are like.
coverage coverage_of(const SDL_Surface& texels, const SDL_Rect& area, const SDL_Rect& frame) {
    const Uint32 opaque_alpha = texels.format->Amask;
    const int left = std::max({area.x - 1, frame.x - 1, 0});
    const int top = std::max({area.y - 1, frame.y - 1, 0});
    const int right = std::min({area.x + area.w + 1, frame.x + frame.w + 1, texels.w});
    const int bottom = std::min({area.y + area.h + 1, frame.y + frame.h + 1, texels.h});
    bool all_clear = true;
    bool all_opaque = true;
    for (int y = top; y < bottom; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(texels.pixels) + y * texels.pitch);
        for (const Uint32 texel : std::span(row + left, row + right)) {
            all_clear = all_clear && texel == 0;
            all_opaque = all_opaque && (texel & opaque_alpha) == opaque_alpha;
        }
        if (!all_clear && !all_opaque) return coverage::partial;
    }
    return all_clear ? coverage::clear : all_opaque ? coverage::opaque : coverage::partial;
}

struct texel_part {
    SDL_Rect area;
    coverage kind;
};

/// The frame's texels that show something, as few rectangles in texels, opaque or not: runs of squares of one kind
/// that are not clear, those of rows that run alike joined. A small frame counts as one square. Empty when all of it
/// shows and none of it is opaque.
std::vector<texel_part> shown_texels(const SDL_Surface& texels, const SDL_Rect& frame) {
    const bool large = std::min(frame.w, frame.h) >= least_squares_across * square;
    const int step_x = large ? square : frame.w;
    const int step_y = large ? square : frame.h;
    std::vector<texel_part> shown;
    std::vector<texel_part> row_above;
    bool any_clear = false;
    bool any_opaque = false;
    for (int top = frame.y; top < frame.y + frame.h; top += step_y) {
        const int height = std::min(step_y, frame.y + frame.h - top);
        std::vector<texel_part> row;
        for (int left = frame.x; left < frame.x + frame.w; left += step_x) {
            const SDL_Rect cell{left, top, std::min(step_x, frame.x + frame.w - left), height};
            const coverage kind = coverage_of(texels, cell, frame);
            any_clear = any_clear || kind == coverage::clear;
            any_opaque = any_opaque || kind == coverage::opaque;
            if (kind == coverage::clear) continue;
            if (!row.empty() && row.back().kind == kind && row.back().area.x + row.back().area.w == left) {
                row.back().area.w += cell.w;
            } else {
                row.push_back({cell, kind});
            }
        }
        for (texel_part& run : row) {
            const auto alike = std::ranges::find_if(row_above, [&](const texel_part& above) {
                return above.kind == run.kind && above.area.x == run.area.x && above.area.w == run.area.w &&
                       above.area.y + above.area.h == run.area.y;
            });
            if (alike != row_above.end()) {
                run.area = {alike->area.x, alike->area.y, alike->area.w, alike->area.h + run.area.h};
                alike->area.w = 0;
            }
        }
        for (const texel_part& ended : row_above) {
            if (ended.area.w > 0) shown.push_back(ended);
        }
        row_above = std::move(row);
    }
    if (!any_clear && !any_opaque) return {};
    shown.insert(shown.end(), row_above.begin(), row_above.end());
    if (shown.empty()) shown.push_back({{frame.x, frame.y, 0, 0}, coverage::clear});  // All clear.
    return shown;
}

}  // namespace

atlas::atlas(SDL_Renderer& device, std::filesystem::path asset_dir) : device_(device), folder_(std::move(asset_dir)) {
    // Here, because the decoding threads would otherwise race to do it.
    if (IMG_Init(IMG_INIT_PNG) == 0) fail_to("start the picture decoder");
    have_large_blocks_given_back();
    open(reduced_index);
}

bool atlas::suit_zoom(double zoom) {
    const std::string_view wanted = zoom > largest_reduced_zoom ? full_index : reduced_index;
    if (wanted == index_) return false;
    open(wanted);
    return true;
}

void atlas::open(std::string_view index) {
    index_ = index;
    by_index_.clear();
    by_name_.clear();
    pages_.clear();
    on_page_.clear();
    read_index(folder_ / index);
    for (const page& each : pages_) check_page(folder_ / each.file);
}

void atlas::read_index(const std::filesystem::path& file) try {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot open " + file.string());
    const auto index = nlohmann::json::parse(stream);
    for (const auto& entry : index.at("pages")) pages_.push_back({entry.at("file"), entry.at("group")});
    for (const auto& sprite : index.at("sprites").items()) {
        const double resolution = sprite.value().at("resolution");
        std::vector<atlas_frame>& frames = by_name_[sprite.key()];
        for (const auto& entry : sprite.value().at("frames")) frames.push_back(read_frame(entry, resolution));
    }
    on_page_.assign(pages_.size(), {});
    for (auto& [name, frames] : by_name_) {
        for (atlas_frame& frame : frames) {
            if (!frame.texels.empty()) on_page_.at(frame.page).push_back(&frame);
        }
    }
} catch (const nlohmann::json::exception&) {
    throw std::runtime_error(file.string() + " is damaged");
}

texel_picture atlas::decode(const page& wanted) const {
    const std::string file = folder_ / wanted.file;
    texel_picture decoded = in_texel_format(surface_ptr(or_fail_to("load " + file, IMG_Load(file.c_str()))));
    if (!decoded.texels) fail_to("load " + file);
    return decoded;
}

void atlas::upload(page& target, const SDL_Surface& texels) {
    target.texture = make_texture(device_, texels);
    target.size = {static_cast<double>(texels.w), static_cast<double>(texels.h)};
    find_shown_parts(target, texels);
}

void atlas::find_shown_parts(const page& loaded, const SDL_Surface& texels) {
    for (atlas_frame* frame : on_page_.at(static_cast<std::size_t>(&loaded - pages_.data()))) {
        frame->shown_parts.clear();
        const rect& area = frame->texels;
        const SDL_Rect whole{static_cast<int>(area.left), static_cast<int>(area.top), static_cast<int>(area.width()),
                             static_cast<int>(area.height())};
        const rect& box = frame->box;
        // The far edges exactly as the whole frame's, so that no pixel on them changes sides.
        const auto x_of = [&](int texel) {
            return texel == area.right ? box.right : box.left + (texel - area.left) / area.width() * box.width();
        };
        const auto y_of = [&](int texel) {
            return texel == area.bottom ? box.bottom : box.top + (texel - area.top) / area.height() * box.height();
        };
        for (const auto& [part, kind] : shown_texels(texels, whole)) {
            frame->shown_parts.push_back(
                {{x_of(part.x), y_of(part.y), x_of(part.x + part.w), y_of(part.y + part.h)}, kind == coverage::opaque});
        }
    }
}

void atlas::keep_only(std::span<const std::string_view> groups) {
    const auto wanted = [groups](const page& each) { return std::ranges::find(groups, each.group) != groups.end(); };
    for (page& each : pages_) {
        if (wanted(each) || !each.texture) continue;
        each.texture.reset();
        for (atlas_frame* frame : on_page_.at(static_cast<std::size_t>(&each - pages_.data()))) {
            frame->shown_parts = {};  // Found again when the page comes back.
        }
    }

    std::deque<std::pair<page*, std::future<texel_picture>>> decoding;
    const auto upload_oldest = [&] {
        upload(*decoding.front().first, *decoding.front().second.get().texels);
        decoding.pop_front();
    };
    for (page& each : pages_) {
        if (each.texture || !wanted(each)) continue;
        if (decoding.size() == pages_decoded_at_once) upload_oldest();
        decoding.emplace_back(&each, std::async(std::launch::async, [this, &each] { return decode(each); }));
    }
    while (!decoding.empty()) upload_oldest();
}

const atlas_frame& atlas::frame(engine::sprite_id sprite, int number) {
    if (std::cmp_greater_equal(sprite->index, by_index_.size())) by_index_.resize(sprite->index + 1);
    const std::vector<atlas_frame>*& frames = by_index_[sprite->index];
    if (!frames) {
        const std::string name(sprite->name);
        const auto found = by_name_.find(name);
        if (found == by_name_.end() || std::cmp_less(found->second.size(), sprite->frames)) {
            throw std::runtime_error("the assets in " + folder_.string() + " lack " + name);
        }
        frames = &found->second;
    }
    return frames->at(number);
}

texture_area atlas::picture_of(const atlas_frame& frame) {
    page& source = pages_.at(frame.page);
    if (!source.texture) upload(source, *decode(source).texels);
    const rect& texels = frame.texels;
    const vec2 size = source.size;
    return {source.texture.get(),
            {texels.left / size.x, texels.top / size.y, texels.right / size.x, texels.bottom / size.y}};
}

surface_ptr atlas::cut_out(const atlas_frame& frame) const {
    const page& source = pages_.at(frame.page);
    const texel_picture decoded = decode(source);
    SDL_Surface* const texels = decoded.texels.get();
    const SDL_Rect area{static_cast<int>(frame.texels.left), static_cast<int>(frame.texels.top),
                        static_cast<int>(frame.texels.width()), static_cast<int>(frame.texels.height())};
    surface_ptr copy(or_fail_to("copy from " + source.file,
                                SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 0, SDL_PIXELFORMAT_RGBA32)));
    SDL_SetSurfaceBlendMode(texels, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(texels, &area, copy.get(), nullptr);
    return copy;
}

}  // namespace platform
