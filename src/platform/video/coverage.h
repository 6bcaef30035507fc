#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/geometry.h"
#include "platform/video/areas.h"

namespace platform {

using engine::rect;

/// Which squares of the screen opaque quads have already covered, walking down from the top of the picture: a row of
/// bits for each row of squares, so that a look at a quad's squares takes a look at a few words.
class coverage {
public:
    explicit coverage(const rect& screen)
        : screen_(screen),
          columns_(static_cast<int>(std::ceil(screen.width() / cell))),
          rows_(static_cast<int>(std::ceil(screen.height() / cell))),
          words_in_row_((columns_ + word_bits - 1) / word_bits),
          covered_(static_cast<std::size_t>(words_in_row_) * rows_) {}

    /// Whether every pixel that the area touches is covered.
    bool covers(const rect& area) const { return !touches_any(area, false); }

    /// Adds to `parts` what the area holds of the squares not yet covered, as at most `most` rectangles that hold at
    /// most `most_shown` pixels: runs of such squares in a row, each joined to the rectangle above it when that runs
    /// alike. False, and nothing added, when it takes more.
    bool add_uncovered(const rect& area, std::vector<rect>& parts, std::size_t most, double most_shown) {
        const span x = touched(area.left, area.right, columns_);
        const span y = touched(area.top, area.bottom, rows_);
        if (shows_more_than(area, x, y, most_shown)) return false;
        const std::size_t first = parts.size();
        double shown = 0;
        reaching_above_.clear();
        for (int row = y.first; row < y.end; ++row) {
            reaching_.clear();
            auto above = reaching_above_.begin();  // Those of the row above, from left to right like the runs.
            for (int column = next(row, x.first, x.end, false); column != x.end;) {
                const int end = next(row, column, x.end, true);
                const rect run = common_part(area, rect{column * cell, row * cell, end * cell, (row + 1) * cell});
                column = next(row, end, x.end, false);
                shown += run.width() * run.height();
                while (above != reaching_above_.end() && parts[*above].left < run.left) ++above;
                if (above != reaching_above_.end() && parts[*above].left == run.left &&
                    parts[*above].right == run.right) {
                    parts[*above].bottom = run.bottom;
                    reaching_.push_back(*above++);
                } else if (parts.size() - first < most && shown <= most_shown) {
                    reaching_.push_back(parts.size());
                    parts.push_back(run);
                } else {
                    parts.resize(first);
                    return false;
                }
            }
            if (shown > most_shown) {
                parts.resize(first);
                return false;
            }
            std::swap(reaching_, reaching_above_);
        }
        return true;
    }

    /// Marks the squares that lie wholly in the area.
    void cover(const rect& area) {
        const span x = inside(area.left, area.right, screen_.width(), columns_);
        const span y = inside(area.top, area.bottom, screen_.height(), rows_);
        for (int row = y.first; row < y.end; ++row) mark(row, x);
    }

private:
    /// Screen pixels on a side of a square: small enough to follow the edges of a building, large enough to be quick.
    static constexpr double cell = 8;
    using word = std::uint64_t;
    static constexpr int word_bits = std::numeric_limits<word>::digits;

    struct span {
        int first;
        int end;
    };

    static span touched(double from, double to, int count) {
        return {std::clamp(static_cast<int>(std::floor(from / cell)), 0, count),
                std::clamp(static_cast<int>(std::ceil(to / cell)), 0, count)};
    }
    /// A last square cut short by the screen's edge counts as wholly inside when the area reaches that edge.
    static span inside(double from, double to, double size, int count) {
        const int first = std::clamp(static_cast<int>(std::ceil(from / cell)), 0, count);
        const int end = to >= size ? count : static_cast<int>(std::floor(to / cell));
        return {first, std::clamp(end, first, count)};  // None for an area narrower than a square.
    }

    /// Whether the area touches a square that is covered, or one that is not.
    bool touches_any(const rect& area, bool covered) const {
        const span x = touched(area.left, area.right, columns_);
        const span y = touched(area.top, area.bottom, rows_);
        for (int row = y.first; row < y.end; ++row) {
            if (next(row, x.first, x.end, covered) != x.end) return true;
        }
        return false;
    }

    /// The first column from `from` on, short of `end`, whose square is covered as asked, or `end`.
    int next(int row, int from, int end, bool covered) const {
        const word* bits = &covered_[static_cast<std::size_t>(row) * words_in_row_];
        for (int column = from; column < end;) {
            const int index = column / word_bits;
            const word found = (covered ? bits[index] : ~bits[index]) & (~word{0} << (column % word_bits));
            if (found != 0) return std::min(index * word_bits + std::countr_zero(found), end);
            column = (index + 1) * word_bits;
        }
        return end;
    }

    /// Marks the squares of the columns in a row.
    void mark(int row, span x) {
        word* bits = &covered_[static_cast<std::size_t>(row) * words_in_row_];
        for (int column = x.first; column < x.end;) {
            const int index = column / word_bits;
            const int stop = std::min(x.end, (index + 1) * word_bits);
            bits[index] |= columns_mask(column, stop);
            column = stop;
        }
    }

    /// Whether the area's squares that are not covered hold more than `most` of its pixels: what `add_uncovered`
    /// would find, at a glance.
    bool shows_more_than(const rect& area, span x, span y, double most) const {
        const int across = x.end - x.first;
        if (across == 0) return false;
        // The first and last columns reach past the area by so much.
        const double before = area.left - x.first * cell;
        const double after = x.end * cell - area.right;
        double pixels = 0;
        for (int row = y.first; row < y.end; ++row) {
            const int open = across - marked_in(row, x);
            if (open == 0) continue;
            double width = area.width();
            if (open < across) {
                width = open * cell;
                if (!marked(row, x.first)) width -= before;
                if (!marked(row, x.end - 1)) width -= after;
            }
            pixels += width * (std::min(area.bottom, (row + 1) * cell) - std::max(area.top, row * cell));
            if (pixels > most) return true;
        }
        return false;
    }

    /// Whether the square in this column of a row is marked.
    bool marked(int row, int column) const {
        const word bits = covered_[static_cast<std::size_t>(row) * words_in_row_ + column / word_bits];
        return ((bits >> (column % word_bits)) & 1) != 0;
    }

    /// How many of the squares in these columns of a row are marked.
    int marked_in(int row, span x) const {
        const word* bits = &covered_[static_cast<std::size_t>(row) * words_in_row_];
        int marked = 0;
        for (int column = x.first; column < x.end;) {
            const int index = column / word_bits;
            const int stop = std::min(x.end, (index + 1) * word_bits);
            marked += ones_in(bits[index] & columns_mask(column, stop));
            column = stop;
        }
        return marked;
    }

    /// The bits of a word for the columns from `first` to `end`, which lie in it.
    static word columns_mask(int first, int end) {
        const int count = end - first;
        return (count == word_bits ? ~word{0} : (word{1} << count) - 1) << (first % word_bits);
    }

    /// Without an instruction for it on every machine, a count of bits by halves of halves is quicker than a call.
    static int ones_in(word bits) {
        bits -= (bits >> 1) & 0x5555555555555555;
        bits = (bits & 0x3333333333333333) + ((bits >> 2) & 0x3333333333333333);
        bits = (bits + (bits >> 4)) & 0x0f0f0f0f0f0f0f0f;
        return static_cast<int>((bits * 0x0101010101010101) >> 56);
    }

    rect screen_;
    int columns_;
    int rows_;
    int words_in_row_;
    std::vector<word> covered_;
    // The indices of the parts that reach down into the row that is being walked, and into the one above it.
    std::vector<std::size_t> reaching_;
    std::vector<std::size_t> reaching_above_;
};

}  // namespace platform
