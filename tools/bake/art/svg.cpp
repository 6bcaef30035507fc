/*
 * Turns the top-level elements of an SVG file into parts that can be rendered one by one.
 * `svg_file` parses the text, checks its fonts, and writes for each element a body that carries
 * the styles and definitions it needs. A `part` wraps that body in a page of whatever size is
 * wanted, has librsvg draw it, and keeps the result for each density. `lowest_point` works from an
 * outline traced once from such a raster.
 */
#include "bake/art/svg.h"

#include <limits>
#include <set>
#include <sstream>

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

namespace bake {
namespace {

using svg_handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error: its message is copied before it is freed, and put on one line.
void throw_if(GError* error) {
    if (!error) return;
    std::string message = error->message;
    g_error_free(error);
    std::ranges::replace(message, '\n', ' ');
    fail("{}", message);
}

svg_handle parse(const std::string& text) {
    GError* error = nullptr;
    svg_handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                      g_object_unref);
    throw_if(error);
    return handle;
}

/// Stretches the document's page, which is `size` large, over the whole image.
void render_page(const std::string& text, vec2 size, image& target) {
    painter pen(target);
    // A page 32 wide on an image of 96 texels is scaled by 3. Its origin goes to the image's
    // corner, which need not be at zero.
    pen.transform(affine::shift(target.corner()) * affine::scale({target.width / size.x, target.height / size.y}));
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    GError* error = nullptr;
    rsvg_handle_render_document(parse(text).get(), pen.cairo(), &viewport, &error);
    throw_if(error);
}

/// What the shapes cover, on the page or off it, before any blur.
rect ink_of(const std::string& text, vec2 size) {
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    RsvgRectangle ink{};
    GError* error = nullptr;
    // The null id asks for the whole document, the later null leaves out the logical rectangle.
    rsvg_handle_get_geometry_for_layer(parse(text).get(), nullptr, &viewport, &ink, nullptr, &error);
    throw_if(error);
    return rect::at({ink.x, ink.y}, {ink.width, ink.height});
}

/// Each stretch of the text that follows `opening`, up to any of the `closing` characters.
std::vector<std::string> spans_after(std::string_view text, std::string_view opening, std::string_view closing) {
    std::vector<std::string> spans;
    for (auto at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
        at = text.find_first_not_of(" =:\"'", at + opening.size());
        if (at == text.npos) break;
        // From `font-family: 'Noto Sans', serif` this takes `Noto Sans`, the first family only.
        // Without a closing character the span runs to the end of the text.
        spans.emplace_back(text.substr(at, text.find_first_of(closing, at) - at));
    }
    return spans;
}

bool is_installed(const std::string& family) {
    FcPattern* wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), nullptr);
    FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, nullptr);
    // Listing returns only fonts that have this family, whereas matching would offer the nearest
    // substitute.
    FcFontSet* fonts = FcFontList(nullptr, wanted, fields);
    const bool found = fonts->nfont > 0;
    FcFontSetDestroy(fonts);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(wanted);
    return found;
}

/// The renderer would quietly take some other font, and the picture would differ from one machine to the next.
void check_fonts(const std::string& text) {
    if (text.find("<text") == text.npos) return;
    const std::vector<std::string> named = spans_after(text, "font-family", ",;\"'}");
    if (named.empty() && text.find("font:") == text.npos) fail("its text names no font-family");
    for (const std::string& family : std::set(named.begin(), named.end())) {
        if (!family.empty() && !family.starts_with('&') && !is_installed(family)) {
            fail("the font '{}' is not installed", family);
        }
    }
}

std::string markup_of(pugi::xml_node node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

/// The element without the translation that places it on the page.
std::string markup_at_pivot(pugi::xml_node element) {
    pugi::xml_document copy;
    // The change is made to a copy, since the tree is still read for other parts.
    pugi::xml_attribute transform = copy.append_copy(element).attribute("transform");
    const std::string steps = transform.value();
    if (steps.starts_with("translate")) {
        // `translate(10 20) rotate(30)` becomes `rotate(30)`. A translation on its own becomes
        // `scale(1)`, which changes nothing, and a transform that starts with another step is kept
        // whole.
        const auto rest = steps.find_first_not_of("), ", steps.find(')'));
        transform.set_value(rest == steps.npos ? "scale(1)" : steps.substr(rest).c_str());
    }
    return markup_of(copy);
}

/// The opening of the root tag, with the namespaces and inherited styles but nothing about the page.
std::string root_of(pugi::xml_node svg) {
    pugi::xml_document copy;
    pugi::xml_node root = copy.append_child("svg");
    for (const pugi::xml_attribute attribute : svg.attributes()) root.append_copy(attribute);
    // `part::document` writes its own size and view box, and an attribute may appear only once in
    // a tag.
    for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"}) root.remove_attribute(name);
    const std::string tag = markup_of(root);
    // An element without children prints as `<svg ... />`. Cutting at the last slash leaves the
    // tag open for more attributes, and spares the slashes inside namespace names.
    return tag.substr(0, tag.rfind('/'));
}

/// The elements that the markup refers to, directly or through one another.
std::string definitions_for(const std::string& markup, const std::map<std::string, pugi::xml_node>& by_id) {
    std::string definitions;
    std::set<std::string> seen;
    // A shape filled with `url(#a)` brings in `a`, whose markup is then read in turn and may bring
    // in `b`. `seen` adds each element once, which also ends circular references.
    for (std::vector<std::string> unread{markup}; !unread.empty();) {
        const std::vector<std::string> ids = spans_after(unread.back(), "#", "\"')& ;");
        unread.pop_back();
        for (const std::string& id : ids) {
            // Colours such as `#ffffff` turn up among the ids too, and drop out here unless an
            // element has that id.
            if (!by_id.contains(id) || !seen.insert(id).second) continue;
            definitions += unread.emplace_back(markup_of(by_id.at(id)));
        }
    }
    return definitions;
}

}  // namespace

std::string part::document(const rect& view) const {
    // Size and view box have the same extent, so one unit of the drawing is one pixel of the page,
    // wherever the view starts.
    return fmt::format(R"({0} width="{3}" height="{4}" viewBox="{1} {2} {3} {4}">{5}</svg>)", root_, view.left,
                       view.top, view.width(), view.height(), body_);
}

image part::render(vec2 density) const {
    constexpr vec2 any_page{64, 64};
    constexpr double widest_margin = 128;
    // The ink is measured off the page as well, so the page only has to have some size.
    const rect ink = ink_of(document(rect::at({}, any_page)), any_page);
    if (ink.empty()) return {};
    const affine to_texels = affine::scale(density);
    // Blurs spill beyond the measured ink: widen the page until nothing touches its border.
    for (double margin = 2;; margin *= 4) {
        image page = image::covering(to_texels.around(ink.grown(margin)).grown(1));
        // Worked back from the page's whole texels, so that the drawing is not stretched by the
        // rounding.
        const rect view = affine::scale({1 / density.x, 1 / density.y}).around(page.box());
        render_page(document(view), view.size(), page);
        image drawn = trimmed(page);
        const rect inside = page.box().grown(-1);
        // Done once the outermost ring of texels is clear. The margin runs through 2, 8, 32 and
        // 128, and the last is accepted even if the drawing still reaches the border.
        if (united(inside, drawn.box()) == inside || margin >= widest_margin) return drawn;
    }
}

const image& part::raster(vec2 density) const {
    // Held during the rendering too, so that a second thread waits for the raster instead of
    // making it again. References stay valid after the lock is released, because a map does not
    // move its entries and none are erased.
    const std::scoped_lock lock(mutex_);
    const std::pair key(density.x, density.y);
    if (!rasters_.contains(key)) rasters_[key] = render(density);
    return rasters_[key];
}

double part::lowest_point(const affine& place) const {
    std::call_once(traced_, [this] {
        constexpr double density = 6;
        const image& shape = raster(engine::uniform(density));
        // Solid means an alpha of at least 128 out of 255; anything outside the image is not
        // solid.
        const auto solid = [&](int x, int y) { return x >= 0 && x < shape.width && shape.at(x, y) >> 24 >= 0x80; };
        for (int y = 0; y < shape.height; ++y) {
            // Runs one past the last column, to find the right edge of shapes that reach it.
            for (int x = 0; x <= shape.width; ++x) {
                // Only the ends of each solid run are kept. An affine placement takes its extremes
                // at the ends of a run, so the texels between them cannot lie lower.
                if (solid(x - 1, y) == solid(x, y)) continue;
                // Both the upper and the lower corner of the texel, as a rotation or a flip can
                // make either the lower one.
                for (const double down : {0, 1}) {
                    outline_.push_back((shape.corner() + vec2{1.0 * x, y + down}) / density);
                }
            }
        }
    });
    double lowest = -std::numeric_limits<double>::infinity();
    // Y grows downwards, so the lowest point has the greatest y.
    for (const vec2 point : outline_) lowest = std::max(lowest, place(point).y);
    return lowest;
}

svg_file::svg_file(const fs::path& file) : text_(read_file(file)) {
    const pugi::xml_parse_result result = tree_.load_buffer(text_.data(), text_.size());
    if (!result) {
        const auto line = 1 + std::ranges::count(std::string_view(text_).substr(0, result.offset), '\n');
        fail("{}:{}: {}", file.string(), line, result.description());
    }
    within(file.string(), [&] { check_fonts(text_); });
}

vec2 svg_file::size() const {
    const pugi::xml_node svg = tree_.document_element();
    // A missing attribute reads as 0 and is refused below.
    const vec2 size{svg.attribute("width").as_double(), svg.attribute("height").as_double()};
    if (size.x <= 0 || size.y <= 0) fail("the <svg> needs a width and a height");
    return size;
}

image svg_file::render(vec2 texels) const {
    image page = image::covering(rect::at({}, texels));
    render_page(text_, size(), page);
    return page;
}

std::map<std::string, part> svg_file::parts() const {
    std::map<std::string, pugi::xml_node> by_id;
    for (const auto& found : tree_.select_nodes("//*[@id]")) {
        // If an id occurs twice, references go to its first element in the document.
        by_id.emplace(found.node().attribute("id").value(), found.node());
    }
    std::string styles;
    for (const auto& found : tree_.select_nodes("//style")) styles += markup_of(found.node());

    const std::string root = root_of(tree_.document_element());
    std::map<std::string, part> parts;
    for (const auto& found : tree_.select_nodes("/svg/*[@id]")) {
        const std::string id = found.node().attribute("id").value();
        // The styles come along whole, and ahead of the search for definitions, so that references
        // made from within them are followed as well.
        const std::string drawing = styles + markup_at_pivot(found.node());
        const std::string body = "<defs>" + definitions_for(drawing, by_id) + "</defs>" + drawing;
        // Built in place, because a part holds a mutex and cannot be copied or moved.
        if (!parts.try_emplace(id, root, body).second) fail("two parts are called '{}'", id);
    }
    return parts;
}

}  // namespace bake
