#pragma once

#include <cstdint>

namespace engine {

struct colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    /// From 0xRRGGBB, as artists write it.
    static constexpr colour rgb(std::uint32_t value) {
        return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value)};
    }

    /// From and to the form of the save files, which has red in the low byte.
    static constexpr colour from_stored(int value) {
        const colour swapped = rgb(static_cast<std::uint32_t>(value));
        return {swapped.blue, swapped.green, swapped.red};
    }
    constexpr int stored() const { return red | green << 8 | blue << 16; }

    constexpr bool operator==(const colour&) const = default;
};

/// `from` at 0, `to` at 1.
constexpr colour mix(colour from, colour to, double amount) {
    const auto channel = [amount](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * amount); };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

namespace colours {
inline constexpr colour black = colour::rgb(0x000000);
inline constexpr colour white = colour::rgb(0xffffff);
inline constexpr colour silver = colour::rgb(0xc0c0c0);
inline constexpr colour grey = colour::rgb(0x808080);
inline constexpr colour dark_grey = colour::rgb(0x404040);
inline constexpr colour red = colour::rgb(0xff0000);
inline constexpr colour maroon = colour::rgb(0x800000);
inline constexpr colour yellow = colour::rgb(0xffff00);
inline constexpr colour lime = colour::rgb(0x00ff00);
inline constexpr colour green = colour::rgb(0x008000);
inline constexpr colour aqua = colour::rgb(0x00ffff);
inline constexpr colour teal = colour::rgb(0x008080);
inline constexpr colour blue = colour::rgb(0x0000ff);
inline constexpr colour navy = colour::rgb(0x000080);
inline constexpr colour fuchsia = colour::rgb(0xff00ff);
inline constexpr colour purple = colour::rgb(0x800080);
}  // namespace colours

enum class blend_mode {
    normal,
    add,
    brighten,  ///< The source weighted by its alpha, the destination by one minus the source colour.
};

}  // namespace engine
