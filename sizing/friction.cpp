#include "sizing/friction.h"

#include <cmath>

#include "sizing/checked_math.h"

namespace sizing {

namespace {

// Below this Reynolds number the flow is taken as laminar (Hagen-Poiseuille, f = 64 / Re).
constexpr double kLaminarLimit = 2040.0;

// Colebrook-White: 1/sqrt(f) = -2 log10(K/3.7 + 2.51/(Re sqrt(f))). Its right-hand side is
// negative for K >= 3.7, so there is no friction factor at all from there on.
constexpr double kRoughnessLimit = 3.7;

// Constants of Clamond's form of the equation (Clamond 2009, eq. 7 ff.):
//   ln(10) / 18.574 with 18.574 = 3.7 * 5.02, ln(ln(10) / 5.02), and ln(10) / 2.
constexpr double kX1Factor = 0.123968186335417556;
constexpr double kX2Offset = 0.779397488455682028;
constexpr double kHalfLn10 = 1.151292546497022842;

// One of Clamond's quartically convergent corrections of s for s + ln(x1 + s) = x2.
double clamond_step(double s, double x1, double x2) {
    const double y = x1 + s;
    const double e = (std::log(y) + s - x2) / (1.0 + y);
    return s - (1.0 + y + 0.5 * e) * e * y / (1.0 + y + e * (1.0 + e / 3.0));
}

}  // namespace

// With s = ln(10) / (2 sqrt(f)), x1 = K Re ln(10) / 18.574 and x2 = ln(Re ln(10) / 5.02), the
// Colebrook equation becomes s + ln(x1 + s) = x2 (a Lambert-W type equation). Clamond starts
// from s = x2 - 0.2 and two of his fourth-order corrections reach double precision
// (D. Clamond, "Efficient resolution of the Colebrook equation", Ind. Eng. Chem. Res. 48
// (2009) 3665-3671).
double friction_factor(double Re, double rel_roughness) {
    if (!std::isfinite(Re)) {
        throw SizingError("the Reynolds number is not finite");
    }
    if (Re < 0) {
        throw SizingError("the Reynolds number is negative");
    }
    if (!std::isfinite(rel_roughness)) {
        throw SizingError("the relative roughness is not finite");
    }
    if (rel_roughness < 0) {
        throw SizingError("the relative roughness is negative");
    }
    if (Re < kLaminarLimit) {
        return checked_div(64.0, Re);
    }
    if (rel_roughness >= kRoughnessLimit) {
        throw SizingError(
            "the Colebrook equation has no solution for a relative roughness of 3.7 or more");
    }

    const double x1 = rel_roughness * Re * kX1Factor;
    const double x2 = std::log(Re) - kX2Offset;
    double s = x2 - 0.2;
    s = clamond_step(s, x1, x2);
    s = clamond_step(s, x1, x2);
    const double inv = kHalfLn10 / s;
    return inv * inv;
}

}  // namespace sizing
