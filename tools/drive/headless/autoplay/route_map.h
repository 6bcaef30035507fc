#pragma once

#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "drive/headless/autoplay/foresight.h"

namespace drive {

/// What a route may spend money on.
struct allowance {
    double money = 0;  ///< For each pad or ride on its way.
    bool opens_doors = false;
};

/// Every place of a room where the player can come to stand, and the manoeuvres that lead from one to the next.
class route_map {
public:
    /// A journey's length in frames, for each place.
    using distances = std::vector<double>;
    static constexpr double unreachable = std::numeric_limits<double>::infinity();
    static constexpr double spacing = 16;

    /// The two ends of the lift's ride.
    struct lift_ride {
        int station;
        int top;
    };

    /// Surveys all that can be reached from where the player started.
    explicit route_map(gravewick::game& game);

    int size() const { return static_cast<int>(places_.size()); }
    engine::vec2 position_of(int place) const { return places_.at(place); }
    std::optional<int> place_at(engine::vec2 position) const;
    /// Also adds all that can be reached from there.
    int add_place(engine::vec2 position);
    const std::optional<lift_ride>& lift() const { return lift_; }

    /// The places from which a step or a jump touches the box.
    std::vector<int> places_beside(const engine::rect& box) const;
    distances from(int place, const allowance& may) const;
    distances to(const std::vector<int>& goals, const allowance& may) const;

    /// What a manoeuvre counts for: more than its frames where it is a jump or costs money.
    static double effort(const manoeuvre& move, const landing& end, bool paid);

private:
    struct link {
        int from = 0;
        int to = 0;
        double effort = 0;
        engine::handle<gravewick::door> through{};
        const gravewick::jumper* pad = nullptr;
        bool by_lift = false;
    };

    int enlist(engine::vec2 position);
    void survey();
    void link_manoeuvres(int place, const gravewick::jumper* pad);
    void link_lift();
    void add(const link& way);
    bool permits(const allowance& may, const link& way) const;
    distances spread(const std::vector<int>& sources, const allowance& may, bool forward) const;

    gravewick::game* game_;
    std::vector<engine::vec2> places_;
    std::map<std::pair<int, int>, int> place_by_cell_;
    std::vector<std::vector<link>> leaving_;
    std::vector<std::vector<link>> arriving_;
    std::optional<lift_ride> lift_;
    int surveyed_ = 0;
};

}  // namespace drive
