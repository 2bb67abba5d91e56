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

// A failed step of a calculation; what() is the one-line description the user sees.
struct SizingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

double checked_div(double a, double b);
double checked_pow(double base, double exponent);
double checked_sqrt(double x);
double checked_log10(double x);

// The value of a quantity a step needs; throws "<what> is missing" style failures otherwise.
double need(const std::optional<double>& quantity, std::string_view what);

}  // namespace sizing
