#pragma once

#include <cmath>
#include <numbers>

namespace platform {

/// What a loudness meter hears of one speaker: a shelf that lifts what the head lifts, then a high-pass that leaves out
/// the rumble which the ear hardly weighs. A steady level is not heard at all.
class k_weighting {
public:
    explicit k_weighting(double sample_rate) : shelf_(shelf(sample_rate)), high_pass_(high_pass(sample_rate)) {}

    double operator()(double in) { return high_pass_(shelf_(in)); }

private:
    struct biquad {
        double b0, b1, b2, a1, a2;
        double z1 = 0, z2 = 0;

        double operator()(double in) {
            const double out = b0 * in + z1;
            z1 = b1 * in - a1 * out + z2;
            z2 = b2 * in - a2 * out;
            return out;
        }
    };

    static double tangent(double hz, double sample_rate) { return std::tan(std::numbers::pi * hz / sample_rate); }

    static biquad shelf(double sample_rate) {
        const double k = tangent(1681.974450955533, sample_rate);
        const double q = 0.7071752369554196;
        const double vh = std::pow(10, 3.999843853973347 / 20);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1 + k / q + k * k;
        return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    }

    static biquad high_pass(double sample_rate) {
        const double k = tangent(38.13547087602444, sample_rate);
        const double q = 0.5003270373238773;
        const double a0 = 1 + k / q + k * k;
        return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    }

    biquad shelf_;
    biquad high_pass_;
};

/// In LUFS, from the weighted power of both speakers added up.
inline double lufs(double power) { return -0.691 + 10 * std::log10(power); }

/// A power that follows the one it is given: over about `rise` seconds when that is higher, `fall` when it is lower.
class follower {
public:
    constexpr follower(double rise, double fall) : rise_(rise), fall_(fall) {}

    /// `power` held for `seconds`.
    double follow(double power, double seconds) {
        const double pace = power > now_ ? rise_ : fall_;
        now_ += (power - now_) * (1 - std::exp(-seconds / pace));
        return now_;
    }

private:
    double rise_;
    double fall_;
    double now_ = 0;
};

}  // namespace platform
