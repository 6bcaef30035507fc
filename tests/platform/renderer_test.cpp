#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "baked/fonts.h"
#include "platform/video/offscreen.h"
#include "support/scratch_folder.h"

namespace {

using namespace engine;

constexpr sprite_info half_grey{"half_grey", 0, 1, {}, {}};  ///< 10x10 from its origin; #c8c8c8 at half opacity.
constexpr sprite_info stripes{"stripes", 1, 1, {}, {}};      ///< 10x10 from its origin; red on the left, then blue.
constexpr sprite_info unbaked{"unbaked", 2, 1, {}, {}};
constexpr sprite_info specks{"specks", 3, 1, {}, {}};  ///< 96x96 texels, clear but for two squares of green.
constexpr sprite_info block{"block", 4, 1, {}, {}};    ///< 96x96 texels, opaque brown but for a pale pane.
constexpr colour backdrop{100, 100, 100};
/// The rasteriser's fast path fills an upright quad a step or two apart from its general one, and which of them a quad
/// takes depends on how the quads of a picture fall into its calls and tiles. A piece left out, stale or out of place
/// moves pixels by far more.
constexpr int rounding = 3;
constexpr room_layout room{.name = "room", .background = backdrop};
constexpr rect view{1000, 500, 1120, 580};

MATCHER_P(looks, wanted, "") {
    *result_listener << "is " << +arg.red << ' ' << +arg.green << ' ' << +arg.blue;
    return std::abs(arg.red - wanted.red) + std::abs(arg.green - wanted.green) + std::abs(arg.blue - wanted.blue) <= 6;
}

class rendering : public testing::Test {
protected:
    rendering() {
        const platform::surface_ptr page(SDL_CreateRGBSurfaceWithFormat(0, 96, 224, 0, SDL_PIXELFORMAT_RGBA32));
        const auto fill = [&](SDL_Rect area, Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha) {
            SDL_FillRect(page.get(), &area, SDL_MapRGBA(page->format, red, green, blue, alpha));
        };
        fill({0, 0, 32, 32}, 100, 100, 100, 128);
        fill({32, 0, 16, 32}, 255, 0, 0, 255);
        fill({48, 0, 16, 32}, 0, 0, 255, 255);
        fill({0, 32, 96, 96}, 0, 0, 0, 0);
        fill({0, 32, 8, 8}, 0, 255, 0, 255);
        fill({56, 105, 10, 13}, 0, 128, 0, 128);
        fill({0, 128, 96, 96}, 120, 60, 20, 255);
        fill({30, 164, 30, 18}, 90, 90, 60, 160);
        IMG_SavePNG(page.get(), (assets.path / "page.png").c_str());
        write_index("atlas.json", 33);
        write_index("atlas-reduced.json", 1);  // Here the stripes are grey, to tell the two apart.
        std::filesystem::create_directory_symlink(platform::default_asset_dir() / "fonts", assets.path / "fonts");
        resize(480, 320);
        picture.begin(room, view);
    }

    void write_index(const char* file, int stripes_x) const {
        std::ofstream(assets.path / file) << R"({"pages": [{"file": "page.png", "group": "all"}], "sprites": {
            "half_grey": {"resolution": 3, "frames": [[0, 1, 1, 30, 30, 0, 0]]},
            "stripes": {"resolution": 3, "frames": [[0, )"
                                          << stripes_x << R"(, 1, 30, 30, 0, 0]]},
            "specks": {"resolution": 4.5, "frames": [[0, 0, 32, 96, 96, -10, -10]]},
            "block": {"resolution": 4.5, "frames": [[0, 0, 128, 96, 96, 0, 0]]}}})";
    }

    void resize(int width, int height) {
        screen.reset();
        screen.emplace(width, height, assets.path);
        box = platform::letterbox::fit(view.size(), {1.0 * width, 1.0 * height});
    }
    void render() {
        pixels = screen->render(picture);
        picture.begin(room, view);
    }
    /// How many pixels differ from those of an earlier `render` by more than `steps` in some channel.
    int changed_since(const platform::surface_ptr& before, int steps = 0) const {
        const auto close = [steps](Uint8 one, Uint8 other) { return std::abs(one - other) <= steps; };
        int changed = 0;
        for (int y = 0; y < pixels->h; ++y) {
            const auto* was = static_cast<const Uint8*>(before->pixels) + y * before->pitch;
            const auto* now = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch;
            for (int x = 0; x < 3 * pixels->w; x += 3)
                changed += static_cast<int>(!std::equal(was + x, was + x + 3, now + x, close));
        }
        return changed;
    }
    static vec2 in_room(vec2 in_view) { return view.top_left() + in_view; }

    colour pixel(int x, int y) const {
        const auto* bytes = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch + x * 3;
        return {bytes[0], bytes[1], bytes[2]};
    }
    /// The box, in view coordinates, round all that has this colour.
    rect extent_of(colour wanted) const {
        rect found{1e9, 1e9, -1e9, -1e9};
        for (int y = 0; y < pixels->h; ++y) {
            for (int x = 0; x < pixels->w; ++x) {
                if (pixel(x, y) != wanted) continue;
                found = {std::min(found.left, x + 0.0), std::min(found.top, y + 0.0), std::max(found.right, x + 1.0),
                         std::max(found.bottom, y + 1.0)};
            }
        }
        return rect::spanning(box.to_view(found.top_left()), box.to_view({found.right, found.bottom}));
    }
    rect ink_of(std::string_view text, text_style style, colour wanted = colours::white) {
        style.font = gravewick::font3;
        picture.text(text, in_room({60, 20}), style);
        render();
        return extent_of(wanted);
    }

    scratch_folder assets;
    std::optional<platform::offscreen> screen;
    platform::letterbox box;
    canvas picture;
    platform::surface_ptr pixels;
};

MATCHER_P(about, wanted, "") {
    *result_listener << "is " << arg.left << ' ' << arg.top << ' ' << arg.right << ' ' << arg.bottom;
    return distance(arg.top_left(), wanted.top_left()) < 0.8 && distance(arg.size(), wanted.size()) < 1;
}

TEST_F(rendering, blends_premultiplied_pictures) {
    const std::vector<std::pair<sprite_style, colour>> cases{
        {{}, {150, 150, 150}},
        {{.alpha = 0.5}, {125, 125, 125}},
        {{.tint = colours::red}, {150, 50, 50}},
        {{.blend = blend_mode::add}, {200, 200, 200}},
        {{.alpha = 0.5, .blend = blend_mode::add}, {150, 150, 150}},
        {{.tint = colours::yellow, .blend = blend_mode::brighten}, {161, 161, 100}},
    };
    double x = 0;
    for (const auto& each : cases) picture.sprite(half_grey, 0, in_room({x++ * 10, 0}), each.first);
    render();
    int column = 0;
    for (const auto& each : cases) EXPECT_THAT(pixel(column++ * 40 + 20, 20), looks(each.second)) << column;
}

// The clear parts of a large picture are left out, which must change no pixel beyond the rasteriser's rounding: drawn
// whole, the picture is turned by a whole turn, which keeps it off the fast path.
TEST_F(rendering, a_mostly_clear_picture_shows_as_if_drawn_whole) {
    const std::vector<std::pair<sprite_style, vec2>> cases{
        {{.scale = uniform(1.5)}, {20.3, 10.6}},
        {{.scale = {-1.5, 2}, .shift = {0.4, 0}}, {70.1, 5.2}},
        {{.alpha = 0.5, .blend = blend_mode::add, .crop = rect{-6, -8, 7, 9}}, {100.7, 60.9}},
    };
    for (const auto& [style, place] : cases) {
        // A whole turn takes the picture whole.
        sprite_style whole = style;
        whole.angle = 360;
        picture.sprite(specks, 0, in_room(place), whole);
        render();
        const platform::surface_ptr reference = std::move(pixels);
        picture.sprite(specks, 0, in_room(place), style);
        render();
        int green = 0;
        int wrong = 0;
        for (int y = 0; y < pixels->h; ++y) {
            for (int x = 0; x < pixels->w; ++x) {
                const auto* bytes = static_cast<const Uint8*>(reference->pixels) + y * reference->pitch + x * 3;
                const colour was{bytes[0], bytes[1], bytes[2]};
                const colour now = pixel(x, y);
                green += now.green > now.red + 20;
                wrong += std::max({std::abs(was.red - now.red), std::abs(was.green - now.green),
                                   std::abs(was.blue - now.blue)}) > rounding;
            }
        }
        EXPECT_GT(green, 50) << place.x;
        EXPECT_EQ(wrong, 0) << place.x;
    }
}

/// Opaque pictures of every size and place, over and under others, and pictures beside their edges.
void draw_a_busy_scene(canvas& picture, double scroll) {
    static const std::array<scenery_piece, 1> tiles{{{.sprite = half_grey, .area = view.grown(20), .tile = {10, 10}}}};
    static const scenery_layer behind{.parallax = {0.5, 0.5}, .pieces = tiles};
    const auto in_room = [](vec2 in_view) { return view.top_left() + in_view; };
    picture.begin(room, view.moved(uniform(scroll)));
    picture.scenery(behind);
    picture.rectangle(view.grown(-10).moved({3.3, 0}), colours::red);
    for (const double x : {0.0, 17.5, 35.25, 58.0}) {
        picture.sprite(block, 0, in_room({x, x / 3}), {.scale = {1 + x / 40, 1.3}});
        picture.sprite(specks, 0, in_room({x + 20, 50}), {.blend = blend_mode::add});
        picture.sprite(half_grey, 0, in_room({x + 5, 30}), {.alpha = 0.7});
    }
    picture.sprite(stripes, 0, in_room({40.4, 40.7}), {.scale = {-2, 2}});
    picture.sprite(block, 0, in_room({70, 20}), {.scale = {1.5, 1.5}, .angle = 10});
    picture.sprite(block, 0, in_room({80, 5}), {.alpha = 0.9});
    picture.rectangle(rect{1010, 560, 1100, 600}, colours::blue, 0.5);
    picture.sprite(block, 0, in_room({5, 45}), {.scale = {4, 2}, .crop = rect{2, 0, 19, 20}});
    // Small pictures beside the edges of an opaque one, in squares that it covers only in part.
    for (const vec2 beside : {vec2{92, 40}, {100, 32}, {91.8, 31.8}}) {
        picture.sprite(half_grey, 0, in_room(beside), {.scale = uniform(0.05)});
    }
    picture.sprite(block, 0, in_room({92.5, 32.5}));
    picture.sprite(block, 0, in_room({20, 5}), {.scale = uniform(0.1)});
    picture.sprite(stripes, 0, in_room({21, 5.5}), {.scale = uniform(0.1)});
}

// Opaque pictures replace what is under them, and what they cover is left out; neither may change a pixel.
TEST_F(rendering, what_opaque_pictures_hide_is_left_out_without_a_trace) {
    for (const auto& [width, height] : {std::pair{480, 320}, {333, 401}, {701, 250}}) {
        for (const double scroll : {0.0, 0.37}) {
            resize(width, height);  // Nothing kept from the last picture.
            screen->draw_hidden(true);
            draw_a_busy_scene(picture, scroll);
            render();
            const platform::surface_ptr everything = std::move(pixels);
            resize(width, height);
            screen->draw_hidden(false);
            draw_a_busy_scene(picture, scroll);
            render();
            EXPECT_EQ(changed_since(everything), 0) << width << 'x' << height << " scrolled by " << scroll;
        }
    }
}

// A backdrop that holds still is drawn from a copy of what it left on the screen, under what moves over it, which must
// change no pixel beyond the rasteriser's rounding; a new version of it, or a new view, shows at once.
TEST_F(rendering, a_backdrop_that_holds_still_is_drawn_from_a_copy_without_a_trace) {
    const auto draw = [&](int frame) {
        const std::uint64_t version = frame < 20 ? 1 : 2;
        draw_a_busy_scene(picture, frame < 40 ? 0.37 : 0.5);
        picture.sprite(stripes, 0, in_room({30, 30}), {.scale = uniform(version == 1 ? 1.5 : 2.5)});
        picture.mark_backdrop(version);
        picture.sprite(stripes, 0, in_room({30 + frame * 2.25, 30}), {.scale = {1.5, 1.5}});
        picture.sprite(half_grey, 0, in_room({100, 60}), {.alpha = frame % 2 == 0 ? 0.7 : 0.5});
        picture.cover_view(colours::black, 0.3);
        picture.text("HH", in_room({60 - frame * 1.5, 20}), {.font = gravewick::font3});
    };
    constexpr int pictures = 60;  // Two versions kept at one view, and one at another.
    for (const auto& [width, height] : {std::pair{480, 320}, {701, 250}}) {
        std::vector<platform::surface_ptr> afresh;
        for (int frame = 0; frame < pictures; ++frame) {
            resize(width, height);
            draw(frame);
            render();
            afresh.push_back(std::move(pixels));
        }
        resize(width, height);
        for (int frame = 0; frame < pictures; ++frame) {
            draw(frame);
            render();
            EXPECT_EQ(changed_since(afresh[frame], rounding), 0) << width << 'x' << height << " in picture " << frame;
        }
    }
}

// Where the driver's own calls cannot lay a page's texels, SDL's ordinary ones do, to the same picture.
TEST_F(rendering, pictures_are_the_same_when_textures_are_laid_the_plain_way) {
    draw_a_busy_scene(picture, 0.37);
    render();
    const platform::surface_ptr laid_by_the_driver = std::move(pixels);
    SDL_SetHint(platform::plain_textures_hint, "1");
    resize(480, 320);
    draw_a_busy_scene(picture, 0.37);
    render();
    SDL_ResetHint(platform::plain_textures_hint);
    EXPECT_EQ(changed_since(laid_by_the_driver, rounding), 0);
}

TEST_F(rendering, shifts_then_scales_then_turns_counter_clockwise) {
    const std::vector<std::pair<sprite_style, rect>> red_halves{
        {{}, {60, 40, 65, 50}},
        {{.scale = {-2, 1}}, {50, 40, 60, 50}},
        {{.angle = 90}, {60, 35, 70, 40}},
        {{.scale = {2, 3}, .angle = 90, .shift = {5, 0}}, {60, 20, 90, 30}},
    };
    for (const auto& [style, expected] : red_halves) {
        picture.sprite(stripes, 0, in_room({60, 40}), style);
        render();
        EXPECT_THAT(extent_of(colours::red), about(expected));
    }
}

// A turned picture is cut to the screen before the driver sees it, which must change no pixel: drawn across the left
// edge, it shows what it shows when drawn whole a whole number of pixels further right.
TEST_F(rendering, a_turned_picture_across_the_edge_shows_as_if_drawn_whole) {
    constexpr int shift = 20;  // In the view; 80 pixels of the screen.
    const auto draw_at = [&](double x) {
        picture.sprite(block, 0, in_room({x, 30}), {.scale = uniform(1.5), .angle = 25});
        picture.sprite(stripes, 0, in_room({x + 2, 35}), {.scale = {2, 3}, .angle = -40, .tint = colours::yellow});
        render();
        return std::move(pixels);
    };
    const platform::surface_ptr whole = draw_at(0);
    const platform::surface_ptr cut = draw_at(-shift);
    const int offset = static_cast<int>(shift * box.zoom);
    int shown = 0;
    int wrong = 0;
    for (int y = 0; y < cut->h; ++y) {
        const auto* was = static_cast<const Uint8*>(whole->pixels) + y * whole->pitch;
        const auto* now = static_cast<const Uint8*>(cut->pixels) + y * cut->pitch;
        for (int x = 0; x < 3 * (cut->w - offset); ++x) {
            shown += now[x] != backdrop.red;
            wrong += std::abs(now[x] - was[x + 3 * offset]) > 1;
        }
    }
    EXPECT_GT(shown, 3 * 1000);
    EXPECT_EQ(wrong, 0);
}

TEST_F(rendering, a_surface_is_cut_to_its_area_and_scrolls_by_its_parallax) {
    const std::array<scenery_piece, 1> pieces{{{.sprite = stripes, .area = {512, 260, 547, 273}, .tile = {10, 10}}}};
    const scenery_layer layer{.parallax = {0.5, 0.5}, .pieces = pieces};
    picture.scenery(layer);
    render();
    EXPECT_THAT(extent_of(colours::red), about(rect{12, 10, 45, 23}));
    EXPECT_THAT(extent_of(colours::blue), about(rect{15, 10, 47, 23}));
}

TEST_F(rendering, tiles_neither_part_nor_overlap_at_any_size_and_the_bars_stay_black) {
    const std::array<scenery_piece, 1> pieces{{{.sprite = half_grey, .area = view.grown(50), .tile = {10, 10}}}};
    const scenery_layer layer{.pieces = pieces};
    for (const auto& [width, height] : {std::pair{120, 80}, {333, 401}, {701, 250}}) {
        resize(width, height);
        for (const double scroll : {0.0, 0.5, 1.0 / 3}) {
            picture.begin(room, view.moved(uniform(scroll)));
            picture.scenery(layer);
            render();
            int wrong = 0;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    wrong += std::abs(pixel(x, y).red - (box.area.contains({x + 0.5, y + 0.5}) ? 150 : 0)) > 2;
                }
            }
            EXPECT_EQ(wrong, 0) << width << 'x' << height << " scrolled by " << scroll;
        }
    }
}

TEST_F(rendering, a_small_window_keeps_to_the_reduced_pictures_wherever_the_view_is) {
    resize(240, 160);
    for (double scroll = 0; scroll < 40; scroll += 0.7) {
        picture.begin(room, rect::at(view.top_left() + uniform(scroll), view.size()));
        picture.sprite(stripes, 0, picture.view().top_left());
        render();
        ASSERT_THAT(pixel(5, 10), looks(colour{150, 150, 150})) << scroll;
    }
}

TEST_F(rendering, text_stands_on_its_baseline_and_aligns_each_line) {
    const rect left = ink_of("HH", {});
    EXPECT_NEAR(left.left, 61, 1);
    EXPECT_NEAR(left.bottom, 20 + gravewick::font3.baseline, 0.3);
    EXPECT_NEAR(ink_of("HH", {.align = text_align::right}).right, 59, 1);
    EXPECT_NEAR(ink_of("H#HHHH", {.align = text_align::centre}).centre().x, 60, 0.5);
    EXPECT_NEAR(ink_of("H#H", {}).bottom, left.bottom + gravewick::font3.line_height, 0.3);
    EXPECT_NEAR(ink_of("H#H", {.line_height = 30}).bottom, left.bottom + 30, 0.3);
    EXPECT_LT(ink_of("Ä", {}).top, left.top - 2);
}

TEST_F(rendering, draws_the_letters_that_its_face_lacks_from_the_fallback) {
    // Were they the face's own box for a missing letter, the two would look alike.
    const rect one = ink_of("\u4e00", {});
    const rect sun = ink_of("\u65e5", {});
    EXPECT_LT(one.height(), sun.height() / 3);
    EXPECT_GT(ink_of("\u65e5\u672c", {}).width(), 1.8 * sun.width());
    EXPECT_NEAR(sun.bottom, ink_of("HH", {}).bottom, 2) << "on the same baseline";
}

TEST_F(rendering, text_takes_every_style) {
    const rect plain = ink_of("HH", {});
    EXPECT_THAT(ink_of("HH", {.outline = 2, .edge = colours::red}, colours::red), about(plain.grown(2)));
    EXPECT_THAT(ink_of("HH", {.shadow = {0, 20}}, colours::black), about(plain.moved({0, 20})));
    EXPECT_THAT(ink_of("HH", {.ink = colours::red, .blend = blend_mode::add}, {255, 100, 100}), about(plain));
    EXPECT_NEAR(ink_of("HH", {.scale = {2, 1}}).width(), 2 * plain.width(), 1);
    EXPECT_NEAR(ink_of("HH", {.angle = -90}).height(), plain.width(), 1);
    EXPECT_NEAR(ink_of("HHHHHHHH", {.max_width = 50}).right, 109, 1);
}

TEST_F(rendering, text_is_kerned_and_fades_without_its_outline_showing_through) {
    const double apart = ink_of("T", {}).width() + ink_of("o", {}).width();
    EXPECT_LT(ink_of("To", {}).width(), apart);

    const vec2 in_the_stem = ink_of("I", {}).centre() * box.zoom;
    ink_of("I", {.alpha = 0.5, .outline = 2});
    EXPECT_THAT(pixel(static_cast<int>(in_the_stem.x), static_cast<int>(in_the_stem.y)), looks(colour{178, 178, 178}));
}

TEST_F(rendering, text_outlives_a_full_glyph_cache) {
    const rect before = ink_of("HH", {});
    picture.text("HH", in_room({60, 20}), {.font = gravewick::font3});
    for (const double scale : {2.0, 2.3, 2.6, 3.0}) {
        picture.text("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", in_room({0, 900}),
                     {.font = gravewick::font3, .outline = 2, .scale = uniform(scale)});
    }
    render();
    EXPECT_EQ(extent_of(colours::white), before);
    EXPECT_EQ(ink_of("HH", {}), before);
}

TEST_F(rendering, names_what_is_missing_or_broken) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    picture.sprite(unbaked, 0, view.centre());
    EXPECT_THAT([&] { render(); }, ThrowsMessage<std::runtime_error>(HasSubstr("unbaked")));

    std::ofstream(assets.path / "page.png") << "no picture";
    picture.begin(room, view);
    picture.sprite(stripes, 0, view.centre());
    EXPECT_THAT([&] { render(); }, ThrowsMessage<std::runtime_error>(HasSubstr("page.png")));
    EXPECT_THAT([&] { resize(120, 80); }, ThrowsMessage<std::runtime_error>(HasSubstr("page.png")))
        << "before it is needed";
}

}  // namespace
