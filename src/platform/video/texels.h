#pragma once

#include "platform/sdl/sdl.h"

namespace platform {

/// Premultiplied texels as 32-bit words of alpha, red, green and blue from the top byte down: in memory blue comes
/// first, the order in which a rasteriser without a GPU reads textures on its fast path.
inline constexpr Uint32 texel_format = SDL_PIXELFORMAT_ARGB8888;

/// A picture in `texel_format`, whose texels may live in another surface's memory.
struct texel_picture {
    surface_ptr holder;  ///< Owns the texels when `texels` only points at them; its own format then no longer tells.
    surface_ptr texels;  ///< Null when SDL could not convert the picture.
};

/// The same picture in `texel_format`, turned in its own memory where it can be.
texel_picture in_texel_format(surface_ptr picture);

/// An SDL hint: when set, textures are laid through SDL alone, as they are where the driver's own calls cannot be used.
inline constexpr const char* plain_textures_hint = "GRAVEWICK_PLAIN_TEXTURES";

/// A texture of `texel_format`, kept by the driver in that order where it lets us choose.
texture_ptr make_texture(SDL_Renderer& device, int width, int height, SDL_ScaleMode filtering = SDL_ScaleModeLinear);
/// A smoothly filtered texture of these texels, in `texel_format`, which are not to be written over: SDL may not know
/// its size.
texture_ptr make_texture(SDL_Renderer& device, const SDL_Surface& texels);

/// Windows opened after this have neither a depth nor a stencil buffer: the pictures use neither, and a rasteriser
/// without a GPU leaves its fast path for any window that has one.
void ask_for_colour_only_windows();
/// A rasteriser without a GPU, which reads it as the first window opens, is asked for as many threads as a screen of so
/// many pixels needs, unless the player has named a number.
void ask_for_threads_to_fill(int pixels);

}  // namespace platform
