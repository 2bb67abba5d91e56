// Saturation ancillaries: correlations fitted to the saturation boundaries of the pseudo-pure
// fluid (the dew-pressure one after Lemmon et al. 2000), with theta = 1 - T/T_r:
//   p(T)   = p_r exp((T_r / T) sum n_i theta^t_i)   bubble and dew pressure
//   rho(T) = rho_r (1 + sum n_i theta^t_i)          saturated-liquid density
// Melting line: the Simon equation p = p_0 + a [(T/T_0)^c - 1] of Lemmon et al. (2000).
#include "thermo/air_saturation.h"

#include <array>
#include <cmath>

namespace thermo::air {
namespace {

// Bubble pressure: exponents t = 0.5, 1, 1.5, 2, 2.5, 3.
constexpr std::array<double, 6> kBubbleN = {0.2260724, -7.080499, 5.700283,
                                            -12.44017, 17.81926,  -10.81364};
// Dew pressure: exponents t = 0.5, 1, 2.5, 4.
constexpr std::array<double, 4> kDewN = {-0.1567266, -5.539635, 0.7567212, -3.514322};

// Saturated-liquid density.
constexpr double kLiquidT_r = 132.5306;   // K
constexpr double kLiquidRho_r = 11830.8;  // mol/m^3
constexpr double kLiquidTmax = 132.5206;  // K
constexpr std::array<double, 6> kLiquidN = {23549.22872973586,  -36125.479937395976,
                                            29748.003516251414, -25536.830521053136,
                                            8367.433264822796,  1.3265163441261232};
constexpr std::array<double, 6> kLiquidT = {0.052, 0.058, 0.086, 0.107, 0.125, 8.0};

// Simon melting line.
constexpr double kMeltA = 186844210.7644081;  // Pa
constexpr double kMeltC = 1.78963;

// Both pressure ancillaries use half-integer exponents: powers of sqrt(theta).
double bubble_sum(double theta) {
    const double r = std::sqrt(theta);
    return kBubbleN[0] * r + kBubbleN[1] * theta + kBubbleN[2] * theta * r +
           kBubbleN[3] * theta * theta + kBubbleN[4] * theta * theta * r +
           kBubbleN[5] * theta * theta * theta;
}

double dew_sum(double theta) {
    const double r = std::sqrt(theta);
    const double theta2 = theta * theta;
    return kDewN[0] * r + kDewN[1] * theta + kDewN[2] * theta2 * r + kDewN[3] * theta2 * theta2;
}

// The temperature in [lo, hi] where an ancillary pressure crosses p, given f(lo) < p <= f(hi):
// bisection until the interval cannot shrink further.
template <class F>
double crossing(F f, double p, double lo, double hi) {
    for (int k = 0; k < 200; ++k) {
        const double mid = 0.5 * (lo + hi);
        if (mid <= lo || mid >= hi) {
            break;
        }
        (f(mid) < p ? lo : hi) = mid;
    }
    return hi;
}

// Far below any saturation temperature both ancillary pressures are zero to double precision.
constexpr double kLowestT = 1.0;

}  // namespace

double bubble_pressure(double T) {
    return kSaturationTopPressure *
           std::exp(kSaturationTopT / T * bubble_sum(1 - T / kSaturationTopT));
}

double dew_pressure(double T) {
    return kSaturationTopPressure *
           std::exp(kSaturationTopT / T * dew_sum(1 - T / kSaturationTopT));
}

// The bubble-pressure fit rises slightly above its end value just below kSaturationTopT, so
// the crossing is searched from below; for p <= kSaturationTopPressure it is unique.
double bubble_temperature(double p) {
    return crossing(bubble_pressure, p, kLowestT, kSaturationTopT);
}

double dew_temperature(double p) {
    return crossing(dew_pressure, p, kLowestT, kSaturationTopT);
}

double liquid_density(double T) {
    const double theta = 1 - std::fmin(T, kLiquidTmax) / kLiquidT_r;
    double sum = 0;
    for (std::size_t i = 0; i < kLiquidN.size(); ++i) {
        sum += kLiquidN[i] * std::pow(theta, kLiquidT[i]);
    }
    return kLiquidRho_r * (1 + sum);
}

double melting_temperature(double p) {
    return kTripleT * std::pow((p - kTripleP) / kMeltA + 1, 1 / kMeltC);
}

}  // namespace thermo::air
