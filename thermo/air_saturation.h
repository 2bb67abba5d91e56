// Where air is solid, two-phase or liquid at a given pressure: the saturation ancillaries and
// the melting line that accompany the equation of state of Lemmon et al. (2000).
#pragma once

#include "thermo/air_eos.h"

namespace thermo::air {

// The saturation ancillaries hold from their lowest temperature up to this one (K), the
// reducing temperature of the equation of state, where both end at kSaturationTopPressure
// (Pa); above either there is no two-phase region. The two are the ancillaries' reducing
// parameters T_r and p_r.
inline constexpr double kSaturationTopT = kReducingT;
inline constexpr double kSaturationTopPressure = 3785020.0;
// Triple point of the melting line (K, Pa).
inline constexpr double kTripleT = 59.75;
inline constexpr double kTripleP = 5264.1810687705665;
// Upper end of the melting line (K); at 2000 MPa air melts near 236 K.
inline constexpr double kMeltingTopT = 265.0;

// Bubble-point and dew-point pressures (Pa) at T <= kSaturationTopT.
double bubble_pressure(double T);
double dew_pressure(double T);
// Their inverses (K) for 0 < p <= kSaturationTopPressure, by bisection.
double bubble_temperature(double p);
double dew_temperature(double p);
// Saturated-liquid density (mol/m^3) at T below 132.5306 K; a starting value for the solver.
double liquid_density(double T);
// Melting temperature (K) at p >= kTripleP, from the Simon equation.
double melting_temperature(double p);

}  // namespace thermo::air
