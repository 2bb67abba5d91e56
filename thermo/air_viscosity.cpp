// Viscosity of air after Lemmon and Jacobsen (2004): a dilute-gas part from the collision
// integral and a residual part in reduced temperature and density. The correlation has no
// initial-density term for air, and no critical enhancement is applied.
#include "thermo/air_viscosity.h"

#include <cmath>

#include "thermo/air_eos.h"

namespace thermo::air {
namespace {

// Dilute gas: eta_0 = C sqrt(M T) / (sigma^2 Omega(T*)), with M in g/mol and sigma in nm,
// ln Omega = sum_i b_i (ln T*)^i, T* = T / (epsilon/k).
constexpr double kC = 2.66958e-08;        // Pa s
constexpr double kM = 1000 * 0.0289586;   // g/mol, the correlation's own molar mass
constexpr double kSigma = 1e9 * 3.6e-10;  // nm
constexpr double kEpsilonOverK = 103.3;   // K
constexpr double kB0 = 0.431, kB1 = -0.4623, kB2 = 0.08406, kB3 = 0.005341, kB4 = -0.00331;

// Residual: eta_r = sum_i N_i delta^d_i tau^t_i exp(gamma_i delta^l_i), in Pa s; gamma_i = -1
// and l_i = 1 for the last two terms, gamma_i = 0 (no exponential) for the others. The
// free-volume term of the general form has a zero coefficient for air and is left out. The
// reducing temperature and density are those of the equation of state.
constexpr double kN1 = 1.072e-05, kN2 = 1.122e-06, kN3 = 2.019e-09, kN4 = -8.876e-06,
                 kN5 = -2.916e-08;

}  // namespace

double viscosity(double T, double rho) {
    const double Tstar = T / kEpsilonOverK;
    const double x = std::log(Tstar);
    const double ln_omega =
        kB0 + kB1 * x + kB2 * (x * x) + kB3 * (x * x * x) + kB4 * (x * x * x * x);
    const double omega = std::exp(ln_omega);
    const double eta_0 = kC * std::sqrt(kM * T) / (kSigma * kSigma * omega);

    const double tau = kReducingT / T;
    const double delta = rho / kReducingRho;
    const double ln_tau = std::log(tau);
    const double delta2 = delta * delta;
    const double delta4 = delta2 * delta2;
    const double delta8 = delta4 * delta4;
    const double e = std::exp(-delta);
    const double eta_r =
        kN1 * delta * std::exp(0.2 * ln_tau) + kN2 * delta4 * std::exp(0.05 * ln_tau) +
        kN3 * (delta8 * delta) * std::exp(2.4 * ln_tau) + kN4 * delta * std::exp(0.6 * ln_tau) * e +
        kN5 * delta8 * std::exp(3.6 * ln_tau) * e;
    return eta_0 + eta_r;
}

}  // namespace thermo::air
