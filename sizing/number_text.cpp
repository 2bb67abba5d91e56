#include "sizing/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace sizing {

namespace {

// Room for the longest shortest-digits text ("-2.2250738585072014e-308" and the like).
constexpr std::size_t kShortestBuffer = 32;
// The integer part of a finite double has at most 309 digits; with the sign and the point,
// a fixed text of `decimals` digits fits in this much more than `decimals` characters.
constexpr std::size_t kFixedOverhead = 320;

std::string non_finite_text(double x) {
    if (std::isnan(x)) {
        return "nan";
    }
    return x < 0 ? "-inf" : "inf";
}

// The exact value of x rounded to `decimals` places after the point (ties to even), in
// fixed notation, as std::to_chars writes it: '-' for any negative x, even when it rounds to
// zero. x must be finite.
std::string fixed_text(double x, int decimals) {
    const int n = std::max(decimals, 0);
    std::string out(kFixedOverhead + static_cast<std::size_t>(n), '\0');
    const auto result =
        std::to_chars(out.data(), out.data() + out.size(), x, std::chars_format::fixed, n);
    out.resize(static_cast<std::size_t>(result.ptr - out.data()));
    return out;
}

}  // namespace

std::string shortest_text(double x) {
    if (!std::isfinite(x)) {
        return non_finite_text(x);
    }
    if (x == 0) {
        return std::signbit(x) ? "-0.0" : "0.0";
    }
    // The shortest round-trip digits (the nearest of them when several strings of that length
    // would read back), in the form d[.ddd]e±XX.
    std::array<char, kShortestBuffer> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                      std::chars_format::scientific);
    const std::string_view sci(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));

    const bool negative = sci.front() == '-';
    const std::size_t e_pos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e_pos)) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
        }
    }
    int exponent = 0;
    const std::string_view exp_text = sci.substr(e_pos + 1);
    const bool exp_negative = exp_text.front() == '-';
    std::from_chars(exp_text.data() + 1, exp_text.data() + exp_text.size(), exponent);
    if (exp_negative) {
        exponent = -exponent;
    }

    std::string out;
    if (negative) {
        out.push_back('-');
    }
    const auto count = static_cast<int>(digits.size());
    if (exponent >= -4 && exponent < 16) {
        // Fixed notation, at least one digit on either side of the point.
        if (exponent >= 0) {
            const int integer_digits = exponent + 1;
            if (count <= integer_digits) {
                out += digits;
                out.append(static_cast<std::size_t>(integer_digits - count), '0');
                out += ".0";
            } else {
                out.append(digits, 0, static_cast<std::size_t>(integer_digits));
                out.push_back('.');
                out.append(digits, static_cast<std::size_t>(integer_digits));
            }
        } else {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
    } else {
        // Exponent notation: d[.ddd]e±XX with at least two exponent digits.
        out.push_back(digits.front());
        if (count > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('e');
        out.push_back(exponent < 0 ? '-' : '+');
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) {
            out.push_back('0');
        }
        std::array<char, 8> exp_digits{};
        const auto exp_end =
            std::to_chars(exp_digits.data(), exp_digits.data() + exp_digits.size(), magnitude);
        out.append(exp_digits.data(), exp_end.ptr);
    }
    return out;
}

std::string plain_number_text(double x, int decimals) {
    if (!std::isfinite(x)) {
        return non_finite_text(x);
    }
    // Round the exact binary value to a decimal text, then take the double nearest to that
    // decimal (from_chars rounds correctly) and write it in its shortest form.
    const std::string rounded = fixed_text(x, decimals);
    double value = 0.0;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), value,
                    std::chars_format::fixed);
    return shortest_text(value);
}

std::string grouped_number_text(double x) {
    if (!std::isfinite(x)) {
        return non_finite_text(x);
    }
    const std::string plain = fixed_text(x, 2);
    const bool negative = plain.front() == '-';
    const std::size_t begin = negative ? 1 : 0;
    const std::size_t point = plain.find('.');
    const std::size_t integer_digits = point - begin;

    std::string out;
    out.reserve(plain.size() + integer_digits / 3);
    if (negative) {
        out.push_back('-');
    }
    for (std::size_t i = 0; i < integer_digits; ++i) {
        if (i > 0 && (integer_digits - i) % 3 == 0) {
            out.push_back(',');
        }
        out.push_back(plain[begin + i]);
    }
    out.append(plain, point);
    return out;
}

std::string fixed_point_text(double x, int decimals) {
    if (!std::isfinite(x)) {
        return non_finite_text(x);
    }
    return fixed_text(x, decimals);
}

}  // namespace sizing
