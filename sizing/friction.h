// The Darcy friction factor of a round pipe.
#pragma once

namespace sizing {

// Darcy friction factor for Reynolds number `Re` and relative roughness `rel_roughness`
// (e / D). Laminar flow (Re < 2040): 64 / Re. Otherwise the Colebrook-White equation,
// solved to full double precision by Clamond's method (D. Clamond, Ind. Eng. Chem. Res. 48
// (2009) 3665-3671). Throws SizingError for Re = 0 and for non-finite or negative arguments.
double friction_factor(double Re, double rel_roughness);

}  // namespace sizing
