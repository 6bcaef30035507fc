/*
 * Fits a canvas into the window and turns its commands into textured quads. `draw` sets the view,
 * zoom and viewport, then `replay` hands each command to the overload for its type, which works
 * out viewport pixels and adds quads to the batch. Those overloads read `view_` and `zoom_`, so
 * both must be set before any command is replayed. The batch is flushed while the viewport that
 * its quads are measured from still stands.
 */
#include "platform/video/renderer.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/video/areas.h"
#include "platform/video/texels.h"

namespace platform {
namespace {

using engine::blend_mode;

/// Only the OpenGL back end has the blend modes. Asking for it by name turns batching off, unless that is asked for
/// too.
SDL_Renderer* open_device(SDL_Window& window) {
    // SDL reads both hints as it creates the renderer, so they are set first. The override also
    // beats an environment variable for the driver, while one for batching still wins over the
    // plain hint below.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    return or_fail_to("draw with OpenGL", SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC));
}

// Rectangles and lines are this texel tinted by their vertex colours, so they share the batch with
// pictures. With all bits set, the order of the channels makes no difference.
texture_ptr white_texel(SDL_Renderer& device) {
    constexpr Uint32 white = 0xffffffff;
    texture_ptr texture = make_texture(device, 1, 1);
    SDL_UpdateTexture(texture.get(), nullptr, &white, sizeof white);
    return texture;
}

/// The part of a picture that falls into `part` when the whole of it is laid over `whole`.
texture_area cropped(const texture_area& picture, const rect& whole, const rect& part) {
    // A linear map from places in `whole` to texture fractions: with `uv` from 0.5 to 0.75 and
    // `whole` from 0 to 40, a part starting at 10 gets 0.5 + 10 / 40 * 0.25 = 0.5625. `whole` must
    // have a width and a height, since both are divided by.
    const rect& uv = picture.uv;
    const auto u = [&](double x) { return uv.left + (x - whole.left) / whole.width() * uv.width(); };
    const auto v = [&](double y) { return uv.top + (y - whole.top) / whole.height() * uv.height(); };
    return {picture.texture, {u(part.left), v(part.top), u(part.right), v(part.bottom)}};
}

}  // namespace

// The members are built in the order of their declaration: the device before all that draws with
// it, and the batch before the typesetter that is handed it. They go in reverse, so textures are
// freed while their renderer exists.
renderer::renderer(SDL_Window& window, const std::filesystem::path& asset_dir)
    : device_(open_device(window)),
      white_(white_texel(*device_)),
      batch_(*device_),
      atlas_(*device_, asset_dir),
      texts_(*device_, batch_, asset_dir),
      backdrop_(*device_) {}

vec2 renderer::screen_size() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

void renderer::clear() {
    SDL_SetRenderDrawColor(device_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device_.get());
}

void renderer::draw(const engine::canvas& picture) {
    view_ = picture.view();
    if (view_.empty()) return;
    const letterbox box = letterbox::fit(view_.size(), screen_size());
    if (box.area.empty()) return;
    zoom_ = box.zoom;
    // Cut to whole pixels. SDL counts positions from the viewport's corner, so the batch is told
    // only the size of the area.
    const SDL_Rect viewport{static_cast<int>(box.area.left), static_cast<int>(box.area.top),
                            static_cast<int>(box.area.width()), static_cast<int>(box.area.height())};
    SDL_RenderSetViewport(device_.get(), &viewport);
    batch_.set_screen(box.area.size());

    if (const engine::room_id room = picture.room()) {
        // `suit_zoom` stands first so that it runs on a change of room too. `room_` still names
        // the previous room here; it is updated before `draw_backdrop`, which reads it.
        if (atlas_.suit_zoom(zoom_) || room != room_) atlas_.keep_only(room->atlases);
        room_ = room;
        draw_backdrop(picture, box.area);
    }
    // The backdrop's commands lead the list, and `draw_backdrop` has dealt with those of a room,
    // so the replay starts behind them.
    replay(picture.commands().subspan(picture.backdrop().size()));
    batch_.flush();
    // SDL bends the positions of touches to whatever viewport is left set.
    SDL_RenderSetViewport(device_.get(), nullptr);
}

void renderer::replay(std::span<const engine::draw_command> commands) {
    for (const engine::draw_command& command : commands) {
        std::visit([this](const auto& each) { replay(each); }, command);
    }
}

void renderer::draw_backdrop(const engine::canvas& picture, const rect& screen) {
    // All that the copy is looked up by: another room, backdrop version, view or screen area makes
    // a different look.
    const backdrop::look look{room_, picture.backdrop_version(), view_, screen};
    if (SDL_Texture* copy = backdrop_.showing(look)) {
        const SDL_Color white{255, 255, 255, SDL_ALPHA_OPAQUE};
        const rect whole = rect::at({}, screen.size());
        // The copy is already in screen pixels, hence scale 1 and no offset.
        batch_.add({copy}, projection::placing({}, engine::uniform(1), 0)(whole), white, blend_mode::normal, true);
        return;
    }
    // A black background needs no quad, as `clear` has painted the window black.
    if (room_->background != engine::colours::black) replay(engine::rectangle_command{view_, room_->background, 1});
    replay(picture.backdrop());
    if (picture.backdrop().empty() || !backdrop_.held_still(look)) return;
    // The backdrop's quads may still be waiting in the batch; they have to be drawn before `keep`
    // runs, and before any quad of the commands that follow.
    batch_.flush();
    backdrop_.keep(look);
}

surface_ptr renderer::read_pixels() {
    const vec2 size = screen_size();
    constexpr Uint32 format = SDL_PIXELFORMAT_RGB24;
    surface_ptr pixels(
        or_fail_to("read the picture",
                   SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 0, format)));
    // To be read before `present`, after which SDL no longer vouches for the contents. The
    // surface's own pitch is passed because rows may be padded: 5 pixels take 15 bytes, but a row
    // 16.
    if (SDL_RenderReadPixels(device_.get(), nullptr, format, pixels->pixels, pixels->pitch) != 0) {
        fail_to("read the picture");
    }
    return pixels;
}

void renderer::replay(const engine::sprite_command& command) {
    draw_frame(atlas_.frame(command.sprite, command.frame), to_screen(command.position), command.style);
}

void renderer::replay(const engine::text_command& command) {
    texts_.draw(command.text, to_screen(command.position), zoom_, command.style);
}

void renderer::replay(const engine::rectangle_command& command) {
    // The picture's origin is placed once and the zoom does the rest: with the view's left at 10
    // and a zoom of 2 it lies at -20, so x = 15 lands on -20 + 30 = 10.
    const projection place = projection::placing(to_screen({}), engine::uniform(zoom_), 0);
    batch_.add({white_.get()}, place(command.area), premultiplied(command.fill, command.alpha), blend_mode::normal,
               true);
}

void renderer::replay(const engine::line_command& command) {
    const projection place = projection::placing(to_screen(command.from), engine::uniform(zoom_),
                                                 engine::direction_to(command.from, command.to));
    // The line lies along the x axis from its start, one picture unit thick, and is then turned
    // about that start. Its left edge is therefore where `from_colour` belongs.
    const rect stroke{0, -0.5, engine::distance(command.from, command.to), 0.5};
    batch_.add({white_.get()}, place(stroke), premultiplied(command.from_colour, 1),
               premultiplied(command.to_colour, 1), blend_mode::normal);
}

void renderer::replay(const engine::scenery_command& command) {
    const engine::scenery_layer& layer = *command.layer;
    // The layer's own view: at a parallax of 0.5, a view whose left is 100 sees the layer from 50,
    // so the layer scrolls half as fast.
    const rect seen = rect::at({view_.left * layer.parallax.x, view_.top * layer.parallax.y}, view_.size());
    for (const engine::scenery_piece& piece : layer.pieces) {
        if (!piece.area.overlaps(seen)) continue;
        if (piece.tile != vec2{}) {
            draw_surface(piece, seen);
            continue;
        }
        // Measured from `seen`, not through `to_screen`, which knows nothing of parallax.
        draw_frame(atlas_.frame(piece.sprite, piece.frame), (piece.position - seen.top_left()) * zoom_,
                   {piece.scale, piece.angle, piece.tint, piece.alpha, piece.blend});
    }
}

void renderer::draw_frame(const atlas_frame& frame, vec2 origin, const engine::sprite_style& style) {
    // The crop is in the frame's own coordinates. The shift moves where a part is drawn, but not
    // which texels it takes, so `cropped` gets the unmoved part.
    const rect shown = style.crop ? common_part(frame.box, *style.crop) : frame.box;
    if (frame.texels.empty() || shown.empty()) return;
    const projection place = projection::placing(origin, style.scale * zoom_, style.angle);
    // Asked first, so that no page is loaded for what nobody sees.
    if (!batch_.on_screen(place(shown.moved(style.shift)))) return;
    const texture_area picture = atlas_.picture_of(frame);
    const SDL_Color colour = premultiplied(style.tint, style.alpha);
    const auto draw_part = [&](const rect& part, bool opaque) {
        if (!part.empty()) {
            batch_.add(cropped(picture, frame.box, part), place(part.moved(style.shift)), colour, style.blend, opaque);
        }
    };
    // Turned, the parts would meet off the pixel grid, where the rasteriser may leave a pixel between them.
    if (frame.shown_parts.empty() || style.angle != 0) return draw_part(shown, false);
    for (const auto& [part, opaque] : frame.shown_parts) draw_part(common_part(part, shown), opaque);
}

void renderer::draw_surface(const engine::scenery_piece& piece, const rect& seen) {
    const atlas_frame& frame = atlas_.frame(piece.sprite, piece.frame);
    if (frame.texels.empty()) return;
    const texture_area picture = atlas_.picture_of(frame);
    const SDL_Color colour = premultiplied(piece.tint, piece.alpha);
    const projection place = projection::placing(seen.top_left() * -zoom_, engine::uniform(zoom_), 0);
    const rect shown = common_part(piece.area, seen);
    // A cell may show any part of the frame, so the whole frame must be one opaque part.
    const bool opaque = frame.shown_parts.size() == 1 && frame.shown_parts.front().opaque;

    // Neighbours take their common edge from the same sum, so that no pixel falls between them or into both.
    const auto x_of = [&](int column) { return piece.position.x + column * piece.tile.x; };
    const auto y_of = [&](int row) { return piece.position.y + row * piece.tile.y; };
    // Rounding down finds the cell that holds the left edge: with tiles of 32 from 10 and an edge
    // at 100, floor(90 / 32) = 2, and that cell starts at 74. It holds left of `position` too,
    // where columns are negative.
    const int first_column = static_cast<int>(std::floor((shown.left - piece.position.x) / piece.tile.x));
    const int first_row = static_cast<int>(std::floor((shown.top - piece.position.y) / piece.tile.y));
    constexpr double rounding = 1e-4;
    for (int row = first_row; y_of(row) < shown.bottom; ++row) {
        for (int column = first_column; x_of(column) < shown.right; ++column) {
            const rect cell{x_of(column), y_of(row), x_of(column + 1), y_of(row + 1)};
            const quad spread = projection::placing(cell.top_left(), piece.scale, 0)(frame.box);
            const rect whole{spread[0].x, spread[0].y, spread[2].x, spread[2].y};
            // A frame larger than its cell is cut to it, and a smaller one leaves a gap. The slack
            // keeps rounding in `whole` from shaving an edge that should meet the neighbour's.
            const rect part = common_part(common_part(cell, shown), whole.grown(rounding));
            if (!part.empty()) batch_.add(cropped(picture, whole, part), place(part), colour, piece.blend, opaque);
        }
    }
}

}  // namespace platform
