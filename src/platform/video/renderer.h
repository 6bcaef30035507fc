#pragma once

#include <filesystem>

#include "engine/canvas.h"
#include "platform/video/atlas.h"
#include "platform/video/backdrop.h"
#include "platform/video/letterbox.h"
#include "platform/video/typesetter.h"

namespace platform {

/// Replays canvases in a window, as large as they fit.
class renderer {
public:
    /// Throws std::runtime_error without OpenGL; it, and `draw`, also when an asset is missing or broken.
    renderer(SDL_Window& window, const std::filesystem::path& asset_dir);

    /// Starts a new picture, black all over.
    void clear();
    /// A canvas of a room begins with that room's background; any other is laid over what is there.
    void draw(const engine::canvas& picture);
    void present() { SDL_RenderPresent(device_.get()); }
    /// What has been drawn since `clear`, as RGB24.
    surface_ptr read_pixels();

    surface_ptr cut_out(engine::sprite_id sprite) { return atlas_.cut_out(atlas_.frame(sprite, 0)); }
    double width_of(std::string_view text, engine::font_id font) { return texts_.width_of(text, font); }
    void draw_hidden(bool drawn) { batch_.draw_hidden(drawn); }

private:
    vec2 screen_size() const;
    vec2 to_screen(vec2 point) const { return (point - view_.top_left()) * zoom_; }

    void replay(std::span<const engine::draw_command> commands);
    /// Draws the room's background and backdrop, or a copy of them.
    void draw_backdrop(const engine::canvas& picture, const rect& screen);
    void replay(const engine::sprite_command& command);
    void replay(const engine::text_command& command);
    void replay(const engine::rectangle_command& command);
    void replay(const engine::line_command& command);
    void replay(const engine::scenery_command& command);
    void draw_frame(const atlas_frame& frame, vec2 origin, const engine::sprite_style& style);
    void draw_surface(const engine::scenery_piece& piece, const rect& seen);

    owned<SDL_Renderer, SDL_DestroyRenderer> device_;
    texture_ptr white_;
    quad_batch batch_;
    atlas atlas_;
    typesetter texts_;
    backdrop backdrop_;

    engine::room_id room_;
    rect view_;
    double zoom_ = 1;
};

}  // namespace platform
