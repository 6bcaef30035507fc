#include "platform/video/texels.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include <SDL_opengl.h>

namespace platform {
namespace {

/// SDL asks the driver for a sized format, which it may store red first whatever the order of the texels handed to it;
/// asked for an unsized one, it keeps the order of the upload. Lays the bound texture's texels, or only makes room for
/// them without `texels`. False where there is no OpenGL texture of any size to ask this of.
bool store_in_given_order(SDL_Texture& texture, int width, int height, const SDL_Surface* texels) {
    using specify_image = void(APIENTRY*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
    using set_storage = void(APIENTRY*)(GLenum, GLint);
    using get_integer = void(APIENTRY*)(GLenum, GLint*);
    // Asked each time: the library they come from goes when the last window does.
    const auto specify = reinterpret_cast<specify_image>(SDL_GL_GetProcAddress("glTexImage2D"));
    const auto store = reinterpret_cast<set_storage>(SDL_GL_GetProcAddress("glPixelStorei"));
    const auto get = reinterpret_cast<get_integer>(SDL_GL_GetProcAddress("glGetIntegerv"));
    float used_width = 0;
    float used_height = 0;
    if (specify == nullptr || store == nullptr || get == nullptr ||
        SDL_GL_BindTexture(&texture, &used_width, &used_height) != 0) {
        return false;
    }
    // SDL binds every texture to one target: an ordinary two-dimensional one shows as bound there, and used to its
    // edges. Rectangles, and textures grown to a power of two, are left as they are.
    GLint bound = 0;
    get(GL_TEXTURE_BINDING_2D, &bound);
    const bool ordinary = bound != 0 && used_width == 1 && used_height == 1;
    if (ordinary) {
        store(GL_UNPACK_ROW_LENGTH, texels ? texels->pitch / static_cast<int>(sizeof(Uint32)) : 0);
        specify(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                texels ? texels->pixels : nullptr);
        store(GL_UNPACK_ROW_LENGTH, 0);
    }
    SDL_GL_UnbindTexture(&texture);
    return ordinary;
}

/// Screen pixels that one thread of a rasteriser without a GPU fills in a late round in good time. More threads than
/// the screen needs cost more to keep in step than they save: at 960x640, 15 of them spend a fifth more CPU than 2.
constexpr int pixels_per_thread = 320'000;
constexpr int fewest_threads = 2;

texture_ptr sdl_texture(SDL_Renderer& device, int width, int height, SDL_ScaleMode filtering) {
    texture_ptr texture(or_fail_to("create a texture",
                                   SDL_CreateTexture(&device, texel_format, SDL_TEXTUREACCESS_STATIC, width, height)));
    SDL_SetTextureScaleMode(texture.get(), filtering);
    return texture;
}

}  // namespace

texel_picture in_texel_format(surface_ptr picture) {
    if (picture->format->format == texel_format) return {nullptr, std::move(picture)};
    // As decoded pictures come, red first in memory: red and blue trade places where they are. A converted copy would
    // take a page of memory, which costs as much again as the conversion, and SDL's general conversion is slower still.
    if (picture->format->format != SDL_PIXELFORMAT_ABGR8888) {
        return {nullptr, surface_ptr(SDL_ConvertSurfaceFormat(picture.get(), texel_format, 0))};
    }
    for (int y = 0; y < picture->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        std::transform(row, row + picture->w, row, [](Uint32 texel) {
            return (texel & 0xff00ff00) | (texel & 0x00ff0000) >> 16 | (texel & 0x000000ff) << 16;
        });
    }
    surface_ptr texels(
        SDL_CreateRGBSurfaceWithFormatFrom(picture->pixels, picture->w, picture->h, 32, picture->pitch, texel_format));
    return {std::move(picture), std::move(texels)};
}

texture_ptr make_texture(SDL_Renderer& device, int width, int height, SDL_ScaleMode filtering) {
    texture_ptr texture = sdl_texture(device, width, height, filtering);
    if (!SDL_GetHintBoolean(plain_textures_hint, SDL_FALSE)) store_in_given_order(*texture, width, height, nullptr);
    return texture;
}

texture_ptr make_texture(SDL_Renderer& device, const SDL_Surface& texels) {
    // SDL makes room for texels as it makes a texture, and the driver clears that room. Laid from the texels, the
    // texture takes its room once: SDL, which only binds it and hands coordinates in fractions of it, need not know
    // how large it is.
    if (!SDL_GetHintBoolean(plain_textures_hint, SDL_FALSE)) {
        texture_ptr texture = sdl_texture(device, 1, 1, SDL_ScaleModeLinear);
        if (store_in_given_order(*texture, texels.w, texels.h, &texels)) return texture;
    }
    texture_ptr texture = sdl_texture(device, texels.w, texels.h, SDL_ScaleModeLinear);
    if (SDL_UpdateTexture(texture.get(), nullptr, texels.pixels, texels.pitch) != 0) fail_to("fill a texture");
    return texture;
}

void ask_for_colour_only_windows() {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

void ask_for_threads_to_fill(int pixels) {
    constexpr const char* threads_variable = "LP_NUM_THREADS";
    const int most = std::max(fewest_threads, SDL_GetCPUCount());
    const int wanted = std::clamp((pixels + pixels_per_thread - 1) / pixels_per_thread, fewest_threads, most);
    ::setenv(threads_variable, std::to_string(wanted).c_str(), 0);
}

}  // namespace platform
