#include "platform/video/texels.h"

#include <SDL_opengl.h>

namespace platform {
namespace {

/// SDL asks the driver for a sized format, which it may store red first whatever the order of the texels handed to it;
/// asked for an unsized one, it keeps the order of the upload. Where there is no OpenGL texture of any size to ask this
/// of, the texture stays as SDL made it: the same pictures, only dearer.
void store_in_given_order(SDL_Texture& texture, int width, int height) {
    using specify_image = void(APIENTRY*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
    // Asked each time: the library it comes from goes when the last window does.
    const auto specify = reinterpret_cast<specify_image>(SDL_GL_GetProcAddress("glTexImage2D"));
    float used_width = 0;
    float used_height = 0;
    if (specify == nullptr || SDL_GL_BindTexture(&texture, &used_width, &used_height) != 0) return;
    // Only a texture of its own size is an ordinary two-dimensional one; the others are rectangles.
    if (used_width == 1 && used_height == 1) {
        specify(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    }
    SDL_GL_UnbindTexture(&texture);
}

}  // namespace

texture_ptr make_texture(SDL_Renderer& device, int width, int height, SDL_ScaleMode filtering) {
    texture_ptr texture(or_fail_to("create a texture",
                                   SDL_CreateTexture(&device, texel_format, SDL_TEXTUREACCESS_STATIC, width, height)));
    store_in_given_order(*texture, width, height);
    SDL_SetTextureScaleMode(texture.get(), filtering);
    return texture;
}

void ask_for_colour_only_windows() {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

}  // namespace platform
