#include "platform/video/texels.h"

#include <algorithm>

#include <SDL_opengl.h>

namespace platform {
namespace {

/// SDL asks the driver for a sized format, which it may store red first whatever the order of the texels handed to it;
/// asked for an unsized one, it keeps the order of the upload. Lays the bound texture's texels, or only makes room for
/// them without `texels`. False where there is no OpenGL texture of any size to ask this of.
bool store_in_given_order(SDL_Texture& texture, int width, int height, const SDL_Surface* texels) {
    using specify_image = void(APIENTRY*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
    using set_storage = void(APIENTRY*)(GLenum, GLint);
    // Asked each time: the library they come from goes when the last window does.
    const auto specify = reinterpret_cast<specify_image>(SDL_GL_GetProcAddress("glTexImage2D"));
    const auto store = reinterpret_cast<set_storage>(SDL_GL_GetProcAddress("glPixelStorei"));
    float used_width = 0;
    float used_height = 0;
    if (specify == nullptr || store == nullptr || SDL_GL_BindTexture(&texture, &used_width, &used_height) != 0) {
        return false;
    }
    // Only a texture of its own size is an ordinary two-dimensional one; the others are rectangles.
    const bool ordinary = used_width == 1 && used_height == 1;
    if (ordinary) {
        store(GL_UNPACK_ROW_LENGTH, texels ? texels->pitch / static_cast<int>(sizeof(Uint32)) : 0);
        specify(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                texels ? texels->pixels : nullptr);
    }
    SDL_GL_UnbindTexture(&texture);
    return ordinary;
}

texture_ptr sdl_texture(SDL_Renderer& device, int width, int height, SDL_ScaleMode filtering) {
    texture_ptr texture(or_fail_to("create a texture",
                                   SDL_CreateTexture(&device, texel_format, SDL_TEXTUREACCESS_STATIC, width, height)));
    SDL_SetTextureScaleMode(texture.get(), filtering);
    return texture;
}

}  // namespace

surface_ptr in_texel_format(surface_ptr picture) {
    if (picture->format->format == texel_format) return picture;
    // As decoded pictures come, red first in memory: red and blue trade places in a loop that SDL's general conversion
    // takes several times as long over.
    if (picture->format->format != SDL_PIXELFORMAT_ABGR8888) {
        return surface_ptr(SDL_ConvertSurfaceFormat(picture.get(), texel_format, 0));
    }
    surface_ptr converted(SDL_CreateRGBSurfaceWithFormat(0, picture->w, picture->h, 0, texel_format));
    if (!converted) return converted;
    for (int y = 0; y < picture->h; ++y) {
        const auto* from =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(converted->pixels) + y * converted->pitch);
        std::transform(from, from + picture->w, to, [](Uint32 texel) {
            return (texel & 0xff00ff00) | (texel & 0x00ff0000) >> 16 | (texel & 0x000000ff) << 16;
        });
    }
    return converted;
}

texture_ptr make_texture(SDL_Renderer& device, int width, int height, SDL_ScaleMode filtering) {
    texture_ptr texture = sdl_texture(device, width, height, filtering);
    store_in_given_order(*texture, width, height, nullptr);
    return texture;
}

texture_ptr make_texture(SDL_Renderer& device, const SDL_Surface& texels) {
    // SDL makes room for texels as it makes a texture, and the driver clears that room. Laid from the texels, the
    // texture takes its room once: SDL, which only binds it and hands coordinates in fractions of it, need not know
    // how large it is.
    texture_ptr texture = sdl_texture(device, 1, 1, SDL_ScaleModeLinear);
    if (store_in_given_order(*texture, texels.w, texels.h, &texels)) return texture;
    texture = sdl_texture(device, texels.w, texels.h, SDL_ScaleModeLinear);
    if (SDL_UpdateTexture(texture.get(), nullptr, texels.pixels, texels.pitch) != 0) fail_to("fill a texture");
    return texture;
}

void ask_for_colour_only_windows() {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

}  // namespace platform
