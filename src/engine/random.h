#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace engine {

/// SplitMix64. The standard library's distributions differ between platforms; a seed here means one run everywhere.
class random_source {
public:
    explicit random_source(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
        return mixed ^ mixed >> 31;
    }

    /// The new seed comes from the stream itself, so a seeded run still repeats.
    void reseed() { state_ = next(); }

    /// In [0, limit).
    double real(double limit) { return static_cast<double>(next() >> 11) * 0x1p-53 * limit; }
    /// In [low, high).
    double real(double low, double high) { return low + real(high - low); }
    /// `real(up) - real(down)`: scattered around the middle, which is the likeliest.
    double scatter(double up, double down) {
        const double rise = real(up);
        return rise - real(down);
    }

    /// From `low` to `high`, both included.
    int whole(int low, int high) { return low + static_cast<int>(real(high - low + 1)); }
    bool one_in(int chances) { return whole(1, chances) == 1; }

    template <class Range>
    const auto& pick(const Range& choices) {
        return std::data(choices)[whole(0, static_cast<int>(std::size(choices)) - 1)];
    }
    template <class T>
    T one_of(std::initializer_list<T> choices) {
        return pick(choices);
    }

private:
    std::uint64_t state_;
};

}  // namespace engine
