// Dynamic viscosity of air: E. W. Lemmon and R. T. Jacobsen, Int. J. Thermophys. 25 (2004)
// 21-69.
#pragma once

namespace thermo::air {

// Viscosity (Pa s) at temperature T (K) and molar density rho (mol/m^3).
double viscosity(double T, double rho);

}  // namespace thermo::air
