/*
 * Measures paths, plans them over a grid of cells and moves a point along them. Cells start out
 * free; block and free_cell_at mark them, and plan floods the grid from the goal, then follows the
 * falling step counts from the start. A path_follower takes a path through follow, which has to
 * come before advance, and keeps the distance travelled from one call to the next.
 */
#include "engine/paths.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr int unreached = -1;

}  // namespace

double path::length() const {
    double total = 0;
    for (std::size_t index = 1; index < points.size(); ++index) total += distance(points[index - 1], points[index]);
    return total;
}

// Projects the point onto each stretch, clamped to its ends, and keeps the nearest foot; on a tie
// the earlier stretch wins. For the path (0,0), (10,0), (10,10) and the point (12,4), the second
// stretch is nearer, 2 away, and the result is 10 + 4 = 14.
double path::reach_of(vec2 point) const {
    double reach = 0;
    double nearest = std::numeric_limits<double>::infinity();
    double before = 0;
    for (std::size_t index = 1; index < points.size(); ++index) {
        const vec2 from = points[index - 1];
        const vec2 stretch = points[index] - from;
        const double stretch_length = engine::length(stretch);
        const vec2 out = point - from;
        const double projected = stretch_length > 0 ? (out.x * stretch.x + out.y * stretch.y) / stretch_length : 0;
        const double along = std::clamp(projected, 0.0, stretch_length);
        const vec2 foot = stretch_length > 0 ? from + stretch * (along / stretch_length) : from;
        if (distance(point, foot) < nearest) {
            nearest = distance(point, foot);
            reach = before + along;
        }
        before += stretch_length;
    }
    return reach;
}

// Only whole cells count: a room 100 wide with cells of 32 has 3 columns, and the last 4 units
// belong to no cell.
path_grid::path_grid(vec2 room_size, double cell_size)
    : cell_size_(cell_size),
      columns_(static_cast<int>(room_size.x / cell_size)),
      rows_(static_cast<int>(room_size.y / cell_size)),
      blocked_(static_cast<std::size_t>(columns_) * rows_) {}

// The end is exclusive, so an area that merely touches a cell's edge leaves it free. With cells of
// 32, an area from 32 to 64 blocks column 1 alone, one from 30 to 70 columns 0 to 2.
void path_grid::block(const rect& area) {
    const auto first = [this](double edge) { return std::max(0, static_cast<int>(std::floor(edge / cell_size_))); };
    const auto end = [this](double edge, int count) {
        return std::min(count, static_cast<int>(std::ceil(edge / cell_size_)));
    };
    for (int row = first(area.top); row < end(area.bottom, rows_); ++row) {
        for (int column = first(area.left); column < end(area.right, columns_); ++column) {
            blocked_[row * columns_ + column] = true;
        }
    }
}

void path_grid::free_cell_at(vec2 point) {
    if (const auto cell = cell_at(point)) blocked_[*cell] = false;
}

// Outside the grid counts as blocked.
bool path_grid::blocked_at(vec2 point) const {
    const auto cell = cell_at(point);
    return !cell || blocked_[*cell];
}

std::optional<int> path_grid::cell_at(vec2 point) const {
    const vec2 cell = point / cell_size_;
    // Tested before the conversion to int, which cuts toward zero and would put -0.5 into cell 0.
    if (cell.x < 0 || cell.y < 0 || cell.x >= columns_ || cell.y >= rows_) return std::nullopt;
    return static_cast<int>(cell.y) * columns_ + static_cast<int>(cell.x);
}

vec2 path_grid::centre_of(int cell) const {
    const int row = cell / columns_;
    return vec2{cell % columns_ + 0.5, row + 0.5} * cell_size_;
}

/// The free ones, in the order a walker prefers them: down, sideways, and up only when nothing else is as short.
std::array<std::optional<int>, 4> path_grid::neighbours_of(int cell) const {
    const auto if_free = [this](bool inside, int next) {
        return inside && !blocked_[next] ? std::optional(next) : std::nullopt;
    };
    const int column = cell % columns_;
    // The column tests keep a step sideways from running on into the row above or below.
    return {if_free(cell / columns_ + 1 < rows_, cell + columns_), if_free(column > 0, cell - 1),
            if_free(column + 1 < columns_, cell + 1), if_free(cell >= columns_, cell - columns_)};
}

/// Floods outward from the goal until it reaches the start.
std::vector<int> path_grid::steps_to(int goal, int start) const {
    std::vector<int> steps(blocked_.size(), unreached);
    std::vector<int> frontier{goal};
    steps[goal] = 0;
    // The frontier is a queue read by index, so cells get their numbers in order of distance and
    // the first number is the smallest. When the start has its number, every cell nearer to the
    // goal has one too, which is all that plan needs.
    for (std::size_t head = 0; head < frontier.size() && steps[start] == unreached; ++head) {
        const int cell = frontier[head];
        for (const auto next : neighbours_of(cell)) {
            if (!next || steps[*next] != unreached) continue;
            steps[*next] = steps[cell] + 1;
            frontier.push_back(*next);
        }
    }
    return steps;
}

std::optional<path> path_grid::plan(vec2 start, vec2 goal) const {
    const auto first = cell_at(start);
    const auto last = cell_at(goal);
    if (!first || !last || blocked_[*first] || blocked_[*last]) return std::nullopt;
    const std::vector<int> steps = steps_to(*last, *first);
    if (steps[*first] == unreached) return std::nullopt;

    path route{{start}};
    // Stops one step short, because the goal itself is added in place of its cell's centre. A
    // start 3 steps away gives start, two centres and goal; a start in the goal's own cell gives
    // just the two points.
    for (int cell = *first; steps[cell] > 1;) {
        const int nearer = steps[cell] - 1;
        for (const auto next : neighbours_of(cell)) {
            // Once the cell has moved, its count equals nearer and the last test fails, so the
            // first fitting neighbour in order of preference is kept.
            if (next && steps[*next] == nearer && steps[cell] != nearer) cell = *next;
        }
        route.points.push_back(centre_of(cell));
    }
    route.points.push_back(goal);
    return route;
}

void path_follower::follow(path route, vec2 position, double path_speed) {
    route_ = std::move(route);
    // Looks at the new route, so it must follow the move; an empty one has no front to measure
    // from.
    shift_ = following() ? position - route_.points.front() : vec2{};
    travelled_ = 0;
    speed = path_speed;
}

// Needs a route with at least one point, so the owner checks following first.
vec2 path_follower::advance() {
    // Read before the speed may change its sign, so that the direction describes the movement made
    // now.
    const bool backward = speed < 0;
    const double wanted = travelled_ + speed;
    // On a path of 100, going from 98 at speed 5 stops at 100 and turns the speed to -5; the next
    // call gives 95.
    travelled_ = std::clamp(wanted, 0.0, route_.length());
    if (travelled_ != wanted) speed = -speed;

    double left = travelled_;
    for (std::size_t index = 1; index < route_.points.size(); ++index) {
        const vec2 from = route_.points[index - 1];
        const vec2 to = route_.points[index];
        const double stretch = distance(from, to);
        // Repeated points make a stretch of length 0, which has no direction and cannot be divided
        // by.
        if (stretch > 0) direction_ = backward ? direction_to(to, from) : direction_to(from, to);
        if (stretch > 0 && left <= stretch) return from + (to - from) * (left / stretch) + shift_;
        left -= stretch;
    }
    // Reached by a path of a single point, or when rounding leaves a little over after the last
    // stretch.
    return route_.points.back() + shift_;
}

}  // namespace engine
