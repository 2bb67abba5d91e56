// The quantities of one round-duct calculation, in SI units. Each is missing until a stage of
// the same calculation produces it; none outlives the calculation.
#pragma once

#include <optional>

namespace sizing {

struct Quantities {
    std::optional<double> T;              // air temperature, K
    std::optional<double> e;              // absolute wall roughness, m
    std::optional<double> rho;            // air density, kg/m^3
    std::optional<double> mu;             // dynamic viscosity, Pa s
    std::optional<double> Q;              // flow rate, m^3/s
    std::optional<double> v;              // mean air velocity, m/s
    std::optional<double> head_drop;      // head gradient, m of air column per m of duct
    std::optional<double> pressure_drop;  // pressure gradient, Pa/m
    std::optional<double> A;              // cross-section area, m^2
    std::optional<double> Re;             // Reynolds number
    std::optional<double> f;              // Darcy friction factor
};

}  // namespace sizing
