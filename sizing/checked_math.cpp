#include "sizing/checked_math.h"

#include <cmath>
#include <string>

namespace sizing {

double checked_div(double a, double b) {
    if (b == 0) {
        throw SizingError("division by zero");
    }
    return a / b;
}

double checked_pow(double base, double exponent) {
    const double result = std::pow(base, exponent);
    if (std::isinf(result) && std::isfinite(base) && std::isfinite(exponent)) {
        // A zero base with a negative exponent is a pole: 1 / 0^|exponent|.
        throw SizingError(base == 0 ? "division by zero" : "a power is too large");
    }
    return result;
}

double checked_sqrt(double x) {
    if (x < 0) {
        throw SizingError("square root of a negative number");
    }
    return std::sqrt(x);
}

double checked_log10(double x) {
    if (x == 0) {
        throw SizingError("logarithm of zero");
    }
    if (x < 0) {
        throw SizingError("logarithm of a negative number");
    }
    return std::log10(x);
}

double need(const std::optional<double>& quantity, std::string_view what) {
    if (!quantity) {
        std::string description(what);
        description += " is missing";
        throw SizingError(description);
    }
    return *quantity;
}

}  // namespace sizing
