// The equation of state for air as a pseudo-pure fluid: E. W. Lemmon, R. T. Jacobsen,
// S. G. Penoncello and D. G. Friend, J. Phys. Chem. Ref. Data 29 (2000) 331-385.
#pragma once

#include <array>
#include <optional>

namespace thermo::air {

inline constexpr double kGasConstant = 8.31451;    // J/(mol K), the equation's own value
inline constexpr double kMolarMass = 0.02896546;   // kg/mol
inline constexpr double kReducingT = 132.6312;     // K
inline constexpr double kReducingRho = 10447.7;    // mol/m^3
inline constexpr double kMaxTemperature = 2000.0;  // K, upper limit of the equation
inline constexpr double kMaxPressure = 2.0e9;      // Pa, upper limit of the equation
// Pa, the lowest pressure evaluated. The equation itself goes down to the ideal gas, but
// below this the density in kg/m^3 at 2000 K (p M / (R T), about 1.7e-6 p) would leave the
// normal doubles and, towards the smallest subnormal pressures, round to 0.
inline constexpr double kMinPressure = 1e-300;

// The temperature-dependent factors n_i tau^t_i of the residual Helmholtz energy, computed
// once for a temperature and reused by every density the solver tries.
struct Isotherm {
    double T;
    std::array<double, 19> n_tau_t;
};
Isotherm isotherm(double T);

// Which root of p(rho, T) = p the solver looks for.
enum class Branch { gas, liquid };

// Molar density (mol/m^3) with p(rho, T) = p on the given branch, by safeguarded Newton
// iteration from rho_start. Empty if the iteration finds no root.
std::optional<double> solve_density(const Isotherm& iso, double p, double rho_start, Branch branch);

// Pressure (Pa) and its density derivative (Pa m^3/mol) at molar density rho.
struct PressureSlope {
    double p;
    double dp_drho;
};
PressureSlope pressure(const Isotherm& iso, double rho);

}  // namespace thermo::air
