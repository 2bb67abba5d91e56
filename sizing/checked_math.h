// The engine's failure type and the arithmetic that fails instead of yielding inf or NaN.
// Division by zero (0/0 included), a power of a finite base that overflows, the square root
// of a negative number and the base-10 logarithm of zero or less throw SizingError; every
// other operation is plain IEEE (overflowing products and sums are infinite, NaNs pass).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sizing {

// A failed step of a calculation. what() is a short, lower-case phrase without a final stop
// ("division by zero", "the flow rate is missing"); the calculators put the name of the step
// in front of it ("Velocity: division by zero"), which gives the one line the user sees.
struct SizingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// a / b; fails with "division by zero" for b == 0 (either sign), whatever a is.
double checked_div(double a, double b);
// pow(base, exponent); fails when both are finite and the result is infinite: "a power is too
// large" on overflow, "division by zero" for a zero base with a negative exponent. A NaN
// result (a negative base with a non-integer exponent) passes, as do infinite arguments.
double checked_pow(double base, double exponent);
// sqrt(x); fails with "square root of a negative number" for x < 0 (-0 and NaN pass).
double checked_sqrt(double x);
// log10(x); fails with "logarithm of zero" or "logarithm of a negative number" (NaN passes).
double checked_log10(double x);

// The value of a quantity a step needs. `what` names it as in running text ("the flow
// rate"); a missing quantity fails with "<what> is missing" ("the flow rate is missing").
double need(const std::optional<double>& quantity, std::string_view what);

}  // namespace sizing
