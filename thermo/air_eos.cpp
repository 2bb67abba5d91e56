// Residual Helmholtz energy, pressure and the density solve of the equation of state for air
// (Lemmon, Jacobsen, Penoncello and Friend 2000, table 12 of the paper: the 19 terms of the
// pseudo-pure fluid).
#include "thermo/air_eos.h"

#include <cmath>
#include <limits>

namespace thermo::air {
namespace {

// alpha_r(tau, delta) = sum_i n_i delta^d_i tau^t_i exp(-delta^l_i), no exponential for l_i = 0.
constexpr std::array<double, 19> kN = {
    0.118160747229,   0.713116392079,    -1.61824192067,   0.0714140178971,  -0.0865421396646,
    0.134211176704,   0.0112626704218,   -0.0420533228842, 0.0349008431982,  0.000164957183186,
    -0.101365037912,  -0.17381369097,    -0.0472103183731, -0.0122523554253, -0.146629609713,
    -0.0316055879821, 0.000233594806142, 0.0148287891978,  -0.00938782884667};
constexpr std::array<int, 19> kD = {1, 1, 1, 2, 3, 3, 4, 4, 4, 6, 1, 3, 5, 6, 1, 3, 11, 1, 3};
constexpr std::array<double, 19> kT = {0,   0.33, 1.01, 0,    0,   0.15, 0,    0.2, 0.35, 1.35,
                                       1.6, 0.8,  0.95, 1.25, 3.6, 6,    3.25, 3.5, 15};
constexpr std::array<int, 19> kL = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3};

constexpr int kMaxIterations = 100;
// A Newton step this small (relative) leaves the next iterate at rounding level, since the
// error after a step is of the order of the square of the step.
constexpr double kStepTolerance = 1e-13;

}  // namespace

Isotherm isotherm(double T) {
    Isotherm iso{T, {}};
    const double tau = kReducingT / T;
    const double ln_tau = std::log(tau);
    for (std::size_t i = 0; i < kN.size(); ++i) {
        iso.n_tau_t[i] = kT[i] == 0 ? kN[i] : kN[i] * std::exp(kT[i] * ln_tau);
    }
    return iso;
}

// With A_i = n_i tau^t_i delta^d_i exp(-delta^l_i) and u_i = d_i - l_i delta^l_i:
//   delta   alpha_r,delta       = sum A_i u_i
//   delta^2 alpha_r,deltadelta  = sum A_i [u_i (u_i - 1) - l_i^2 delta^l_i]
//   p       = rho R T [1 + delta alpha_r,delta]
//   dp/drho = R T [1 + 2 delta alpha_r,delta + delta^2 alpha_r,deltadelta]
PressureSlope pressure(const Isotherm& iso, double rho) {
    const double delta = rho / kReducingRho;
    std::array<double, 12> delta_d{};  // delta^d by repeated multiplication
    delta_d[0] = 1;
    for (std::size_t k = 1; k < delta_d.size(); ++k) {
        delta_d[k] = delta_d[k - 1] * delta;
    }
    const std::array<double, 4> delta_l = {0, delta_d[1], delta_d[2], delta_d[3]};
    const std::array<double, 4> e = {1, std::exp(-delta_l[1]), std::exp(-delta_l[2]),
                                     std::exp(-delta_l[3])};
    double s1 = 0;  // delta alpha_r,delta
    double s2 = 0;  // delta^2 alpha_r,deltadelta
    for (std::size_t i = 0; i < kN.size(); ++i) {
        const auto d = static_cast<std::size_t>(kD[i]);
        const auto l = static_cast<std::size_t>(kL[i]);
        const double A = iso.n_tau_t[i] * delta_d[d] * e[l];
        const double u = kD[i] - kL[i] * delta_l[l];
        s1 += A * u;
        s2 += A * (u * (u - 1) - kL[i] * kL[i] * delta_l[l]);
    }
    const double RT = kGasConstant * iso.T;
    return {rho * RT * (1 + s1), RT * (1 + 2 * s1 + s2)};
}

// Newton's method on p(rho, T) = p inside a bracket [lo, hi] around the root of the wanted
// branch. A density where dp/drho <= 0 lies between the branches, so it bounds the gas root
// from above and the liquid root from below; a step that leaves the bracket, or cannot be
// taken, is replaced by bisection (or, while the bracket is open above, by doubling).
std::optional<double> solve_density(const Isotherm& iso, double p, double rho_start,
                                    Branch branch) {
    double lo = 0;
    double hi = std::numeric_limits<double>::infinity();
    double rho = rho_start;
    for (int k = 0; k < kMaxIterations; ++k) {
        const PressureSlope ps = pressure(iso, rho);
        const bool finite = std::isfinite(ps.p) && std::isfinite(ps.dp_drho);
        const bool stable = finite && ps.dp_drho > 0;
        if (stable && ps.p == p) {
            return rho;
        }
        const bool above = ps.p > p;
        const bool root_below =
            !finite || (branch == Branch::gas ? (above || !stable) : (above && stable));
        if (root_below) {
            hi = rho;
        } else {
            lo = rho;
        }
        double next = stable ? rho - (ps.p - p) / ps.dp_drho : lo;
        if (stable && std::abs(next - rho) <= kStepTolerance * rho) {
            return next;
        }
        if (!(next > lo && next < hi)) {
            next = std::isinf(hi) ? 2 * rho : 0.5 * (lo + hi);
        }
        if (!(next > 0 && std::isfinite(next)) || next == rho) {
            return std::nullopt;
        }
        rho = next;
    }
    return std::nullopt;
}

}  // namespace thermo::air
