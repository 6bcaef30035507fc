/*
 * Picks sprites by name pattern and draws their frames as labelled strips on pages. Each sprite is
 * first cut into strips, the strips then get corners and are shared out over pages, and each page
 * at last becomes an image cropped to what lies on it. Strips hold pointers into the caller's
 * sprites, so that vector must stay unchanged until the drawing is done.
 */
#include "bake/art/contact_sheet.h"

#include <set>

#include <fnmatch.h>

namespace bake {
namespace {

constexpr double page_size = 1900;
constexpr double gap = 6;
constexpr double sprite_gap = 14;
constexpr double label_height = 16;
constexpr double letter_width = 6.2;
constexpr colour slate = colour::rgb(0x2b3245);
constexpr colour cell_slate = colour::rgb(0x353e55);

/// As many frames of a sprite as fit side by side.
struct strip {
    const sprite* of = nullptr;
    int first = 0;
    int count = 0;
    rect cell{};  ///< Around the origin, in pixels of the sheet.
    std::string label{};
    vec2 corner{};

    vec2 size() const {
        // The last cell has no gap after it: three cells 40 wide take 3 * 46 - 6 = 132 pixels. The
        // label's width is an estimate from its length, not a measurement.
        return {std::max(count * (cell.width() + gap) - gap, letter_width * static_cast<double>(label.size())),
                label_height + cell.height()};
    }
};

void add_strips(std::vector<strip>& strips, const sprite& item, double zoom, bool with_masks) {
    // The small box around the origin keeps the origin inside the cell, even when the sprite lies
    // wholly to one side of it.
    rect shown = united(item.bounds(), rect::around({}, {1, 1}));
    if (with_masks && item.mask) shown = united(shown, *item.mask);
    const rect cell{std::floor(shown.left * zoom), std::floor(shown.top * zoom), std::ceil(shown.right * zoom),
                    std::ceil(shown.bottom * zoom)};
    const int frames = static_cast<int>(item.frames.size());
    // A cell 100 wide gives 1900 / 106, so 17 to a row, and 40 frames become 0-16, 17-33 and
    // 34-39. A cell wider than the page still gets 1, without which the loop below would not
    // advance.
    const int per_row = std::max(1, static_cast<int>(page_size / (cell.width() + gap)));
    for (int first = 0; first < frames; first += per_row) {
        const int count = std::min(per_row, frames - first);
        const std::string range = frames == 1 ? "" : fmt::format(" {}-{}", first, first + count - 1);
        strips.push_back({&item, first, count, cell, item.name + range});
    }
}

/// Sets the strips like words in a book.
std::vector<std::vector<strip>> laid_out(const std::vector<strip>& strips) {
    std::vector<std::vector<strip>> pages(1);
    vec2 next{gap, gap};
    double bottom = 0;
    for (strip each : strips) {
        // The tests against `gap` let an oversized strip stand at the start of a row or page,
        // where moving it on would gain nothing.
        if (next.x > gap && next.x + each.size().x > page_size) next = {gap, bottom + gap};
        if (next.y > gap && next.y + each.size().y > page_size) {
            pages.emplace_back();
            next = {gap, gap};
            bottom = 0;
        }
        each.corner = next;
        // Rounding up the label's estimated width keeps corners on whole pixels, as the cells
        // already are.
        next.x += std::ceil(each.size().x) + sprite_gap;
        bottom = std::max(bottom, next.y + each.size().y);
        pages.back().push_back(std::move(each));
    }
    return pages;
}

void draw_strip(painter& pen, const strip& row, double zoom, bool with_masks) {
    pen.label(row.corner + vec2{0, label_height - 4}, row.label, engine::colours::silver);
    for (int index = 0; index < row.count; ++index) {
        // The cell is measured from the sprite's origin, so its corner is taken off again: a strip
        // at (6, 6) whose cell starts at (-20, -30) has its first origin at (26, 52).
        const vec2 origin = row.corner + vec2{index * (row.cell.width() + gap), label_height} - row.cell.top_left();
        const affine to_sheet = affine::placing(origin, 0, engine::uniform(zoom));
        pen.set_colour(cell_slate);
        pen.fill(row.cell.moved(origin));
        pen.draw(row.of->frames[row.first + index], to_sheet * row.of->texels_to_room());
        pen.set_colour(engine::colours::aqua, 0.7);
        pen.cross(origin, 3);
        if (!with_masks) continue;
        pen.set_colour(engine::colours::lime, 0.7);
        pen.outline(to_sheet.around(row.of->mask.value_or(row.of->bounds())), 1);
    }
}

bool matches(const std::string& pattern, const source& from, const std::string& sprite_name) {
    const std::string sheet = fs::path(from.file).stem();
    // Without flags, the `*` of fnmatch also matches a slash, so `*` alone fits all four names.
    return std::ranges::any_of(std::array{from.group, sheet, from.group + "/" + sheet, sprite_name},
                               [&](const std::string& name) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; });
}

}  // namespace

std::vector<sprite> chosen_sprites(const std::vector<source>& sources, const std::vector<std::string>& patterns,
                                   const cache& store) {
    std::set<std::string> names;
    for (const std::string& pattern : patterns.empty() ? std::vector<std::string>{"*"} : patterns) {
        bool found = false;
        for (const source& each : sources) {
            for (const std::string& name : each.names) {
                if (!matches(pattern, each, name)) continue;
                names.insert(name);
                found = true;
            }
        }
        // Each pattern has to find something itself, so a misspelt one is reported even if the
        // others match.
        if (!found) fail("there is no group, sheet or sprite '{}'", pattern);
    }
    return store.sprites_named(sources, names);
}

std::vector<image> contact_sheets(const std::vector<sprite>& sprites, double zoom, bool with_masks) {
    std::vector<strip> strips;
    for (const sprite& each : sprites) add_strips(strips, each, zoom, with_masks);

    std::vector<image> sheets;
    for (const std::vector<strip>& page : laid_out(strips)) {
        // Starting from one pixel gives a page without strips a valid image.
        rect used{0, 0, 1, 1};
        for (const strip& row : page) used = united(used, rect::at(row.corner, row.size()).grown(gap));
        painter pen(sheets.emplace_back(image::covering(used)));
        pen.set_colour(slate);
        cairo_paint(pen.cairo());
        for (const strip& row : page) draw_strip(pen, row, zoom, with_masks);
    }
    return sheets;
}

}  // namespace bake
