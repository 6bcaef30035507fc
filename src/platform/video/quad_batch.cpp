#include "platform/video/quad_batch.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

SDL_BlendFactor destination_weight(engine::blend_mode blend) {
    switch (blend) {
        case engine::blend_mode::add: return SDL_BLENDFACTOR_ONE;
        case engine::blend_mode::brighten: return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case engine::blend_mode::normal: break;
    }
    return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
}

/// Sources are premultiplied, so the modes differ only in what they keep of the destination, which stays opaque.
SDL_BlendMode to_sdl(engine::blend_mode blend) {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, destination_weight(blend), SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_FPoint to_sdl(vec2 point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

}  // namespace

projection projection::placing(vec2 origin, vec2 scale, double angle) {
    if (angle == 0) return {origin, {scale.x, 0}, {0, scale.y}};
    const vec2 along = engine::heading(angle);
    return {origin, along * scale.x, vec2{-along.y, along.x} * scale.y};
}

quad projection::operator()(const rect& box) const {
    const projection& project = *this;
    return {project(vec2{box.left, box.top}), project(vec2{box.right, box.top}), project(vec2{box.right, box.bottom}),
            project(vec2{box.left, box.bottom})};
}

SDL_Color premultiplied(engine::colour colour, double alpha) {
    const double weight = std::clamp(alpha, 0.0, 1.0);
    const auto weighted = [weight](int channel) { return static_cast<Uint8>(std::lrint(channel * weight)); };
    return {weighted(colour.red), weighted(colour.green), weighted(colour.blue), weighted(SDL_ALPHA_OPAQUE)};
}

texture_ptr make_texture(SDL_Renderer& device, Uint32 format, int width, int height) {
    texture_ptr texture(
        or_fail_to("create a texture", SDL_CreateTexture(&device, format, SDL_TEXTUREACCESS_STATIC, width, height)));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

bool quad_batch::on_screen(const quad& corners) const {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return screen_.overlaps({left, top, right, bottom});
}

void quad_batch::add(const texture_area& source, const quad& corners, SDL_Color left, SDL_Color right,
                     engine::blend_mode blend) {
    if (!on_screen(corners)) return;
    if (source.texture != texture_ || blend != blend_) flush();
    texture_ = source.texture;
    blend_ = blend;

    const rect& uv = source.uv;
    const SDL_Vertex top_left{to_sdl(corners[0]), left, to_sdl(vec2{uv.left, uv.top})};
    const SDL_Vertex top_right{to_sdl(corners[1]), right, to_sdl(vec2{uv.right, uv.top})};
    const SDL_Vertex bottom_right{to_sdl(corners[2]), right, to_sdl(vec2{uv.right, uv.bottom})};
    const SDL_Vertex bottom_left{to_sdl(corners[3]), left, to_sdl(vec2{uv.left, uv.bottom})};
    vertices_.insert(vertices_.end(), {top_left, top_right, bottom_right, top_left, bottom_right, bottom_left});
}

void quad_batch::flush() {
    if (vertices_.empty()) return;
    SDL_SetTextureBlendMode(texture_, to_sdl(blend_));
    SDL_RenderGeometry(&device_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    vertices_.clear();
}

}  // namespace platform
