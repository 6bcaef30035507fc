#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// Straight stretches from point to point.
struct path {
    std::vector<vec2> points{};

    double length() const;
    /// How far along it lies its point nearest to `point`.
    double reach_of(vec2 point) const;
};

/// Square cells over a room, each free or blocked.
class path_grid {
public:
    path_grid() = default;
    path_grid(vec2 room_size, double cell_size);

    /// Blocks every cell that `area` reaches into.
    void block(const rect& area);
    void free_cell_at(vec2 point);
    bool blocked_at(vec2 point) const;

    /// A shortest route without diagonal steps: from `start` through the centres of the cells between to `goal`.
    std::optional<path> plan(vec2 start, vec2 goal) const;

private:
    std::optional<int> cell_at(vec2 point) const;
    vec2 centre_of(int cell) const;
    std::vector<int> steps_to(int goal, int start) const;
    std::array<std::optional<int>, 4> neighbours_of(int cell) const;

    double cell_size_ = 1;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<bool> blocked_;
};

/// Moves a point along a path. Its owner calls `advance` from its `move` handler.
class path_follower {
public:
    /// The path is shifted so that it begins at `position`.
    void follow(path route, vec2 position, double path_speed);
    bool following() const { return !route_.points.empty(); }
    const path& route() const { return route_; }
    /// What a walker at `point` has still to go: from the path's point nearest to it to the end.
    double distance_left(vec2 point) const { return route_.length() - route_.reach_of(point - shift_); }

    /// Returns the new position. At either end the follower turns round: `speed` changes its sign.
    vec2 advance();
    /// Of the last movement.
    double direction() const { return direction_; }

    double speed = 0;  ///< Negative runs the path backward.

private:
    path route_;
    vec2 shift_;
    double travelled_ = 0;
    double direction_ = 0;
};

}  // namespace engine
