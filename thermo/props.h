// Density and viscosity of air from temperature and pressure.
#pragma once

#include <stdexcept>
#include <string_view>

namespace thermo {

struct PropsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// output "D" (kg/m^3) or "V" (Pa*s); inputs "T" (K) and "P" (Pa) in either order; fluid "Air".
// Throws PropsError with a description for anything it cannot evaluate.
double PropsSI(std::string_view output, std::string_view name1, double value1,
               std::string_view name2, double value2, std::string_view fluid);

}  // namespace thermo
