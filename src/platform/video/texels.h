#pragma once

#include "platform/sdl/sdl.h"

namespace platform {

/// Premultiplied texels as 32-bit words of alpha, red, green and blue from the top byte down: in memory blue comes
/// first, the order in which a rasteriser without a GPU reads textures on its fast path.
inline constexpr Uint32 texel_format = SDL_PIXELFORMAT_ARGB8888;

/// A texture of `texel_format`, kept by the driver in that order where it lets us choose.
texture_ptr make_texture(SDL_Renderer& device, int width, int height, SDL_ScaleMode filtering = SDL_ScaleModeLinear);

/// Windows opened after this have neither a depth nor a stencil buffer: the pictures use neither, and a rasteriser
/// without a GPU leaves its fast path for any window that has one.
void ask_for_colour_only_windows();

}  // namespace platform
