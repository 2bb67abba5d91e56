// The results of a calculation in the units of the form, before the report rounds them.
#pragma once

#include <optional>

#include "sizing/quantities.h"
#include "sizing/vocabulary.h"

namespace sizing {

// The seven quantities of the report in the units of one system: mm or in, l/s or cfm, m/s or
// fpm, Pa/m or in.Wc/100ft, kg/m^3 or lb/ft^3, then the Reynolds number and the Darcy
// friction factor.
struct FormValues {
    double D, Q, v, head_loss, rho, Re, f;
};

// The report's quantities converted from SI as the report converts them, each expression
// evaluated left to right; nothing when the working diameter D (metres) or any of Q, v,
// pressure_drop, rho, Re and f is missing, which is when the report names a missing quantity.
std::optional<FormValues> form_values(UnitSystem unit, const std::optional<double>& D,
                                      const Quantities& q);

}  // namespace sizing
