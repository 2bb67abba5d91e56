// The number reader on arbitrary bytes, and the number writers on arbitrary doubles.
//   the reader reads the whole input;
//   fields for the writers: x, decimals (a whole number, kept within -2..340)
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "fuzz/fuzz_input.h"
#include "sizing/checked_math.h"
#include "sizing/entry_number.h"
#include "sizing/number_text.h"
#include "tests/support/results_text.h"

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void check_reader(std::string_view text) {
    const std::optional<double> n = sizing::entry_number(text);
    fuzz::require(fuzz::same_bits(sizing::entry_number(text), n),
                  "the same text reads the same twice", text);
    fuzz::require(!n || !std::isnan(*n), "a text never reads as NaN", text);
    try {
        const double x = sizing::read_number(text);
        fuzz::require(n && fuzz::same_bits(x, *n), "read_number gives entry_number's value", text);
    } catch (const sizing::SizingError& failure) {
        fuzz::require(!n, "read_number refuses only what entry_number refuses", text);
        fuzz::require(results_text::is_one_line(failure.what()), "the refusal is one line of text",
                      failure.what());
    }
    const std::string_view inner = sizing::trimmed(text);
    fuzz::require(
        inner.data() >= text.data() && inner.data() + inner.size() <= text.data() + text.size(),
        "the trimmed text lies inside the text", text);
    fuzz::require(inner.empty() || (!is_space(inner.front()) && !is_space(inner.back())),
                  "the trimmed text has no white space around it", text);
}

// The text reads back (as std::from_chars reads it) as a double within `tolerance` of x.
double read_back(const std::string& text) {
    double v = std::numeric_limits<double>::quiet_NaN();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    fuzz::require(error == std::errc() && end == text.data() + text.size(),
                  "a written number reads back", text);
    return v;
}

// A decimal rounded to `decimals` places lies within half a unit of the last place of x; the
// double nearest to it within half an ulp more.
bool near(double v, double x, int decimals) {
    const double half_unit = 0.5 * std::pow(10.0, -std::max(decimals, 0));
    const double ulp =
        std::max(std::abs(std::nextafter(v, 0.0) - v), std::numeric_limits<double>::denorm_min());
    return std::abs(v - x) <= half_unit * (1 + 1e-9) + ulp;
}

bool non_finite_text(const std::string& text, double x) {
    return text == (std::isnan(x) ? "nan" : x < 0 ? "-inf" : "inf");
}

void check_writers(double x, int decimals) {
    const std::string shortest = sizing::shortest_text(x);
    const std::string plain = sizing::plain_number_text(x, decimals);
    const std::string grouped = sizing::grouped_number_text(x);
    const std::string fixed = sizing::fixed_point_text(x, std::max(decimals, 0));
    fuzz::require(sizing::shortest_text(x) == shortest &&
                      sizing::plain_number_text(x, decimals) == plain &&
                      sizing::grouped_number_text(x) == grouped &&
                      sizing::fixed_point_text(x, std::max(decimals, 0)) == fixed,
                  "the same number is written the same twice", shortest);
    if (!std::isfinite(x)) {
        for (const std::string* text : {&shortest, &plain, &grouped, &fixed})
            fuzz::require(non_finite_text(*text, x), "inf, -inf or nan", *text);
        return;
    }
    fuzz::require(fuzz::same_bits(read_back(shortest), x), "the shortest text round-trips",
                  shortest);
    fuzz::require(near(read_back(plain), x, decimals), "the plain text is x rounded", plain);

    // Grouped: an optional minus, digits in threes separated by commas, two decimals.
    const std::size_t point = grouped.size() - 3;
    const std::size_t first = grouped.front() == '-' ? 1 : 0;
    bool shape = grouped.size() >= 4 + first && grouped[point] == '.';
    for (std::size_t i = first; shape && i < grouped.size(); ++i) {
        const bool comma_place = i < point && (point - i) % 4 == 0;
        shape = i == point || (comma_place ? grouped[i] == ',' : is_digit(grouped[i]));
    }
    fuzz::require(shape && (point - first) % 4 != 0, "grouped text: threes and two decimals",
                  grouped);
    std::string ungrouped = grouped;
    std::erase(ungrouped, ',');
    fuzz::require(near(read_back(ungrouped), x, 2), "the grouped text is x rounded", grouped);

    // Fixed: digits 0-9, exactly `decimals` of them after the point, read by the entry reader.
    const std::size_t fixed_point = fixed.find('.');
    fuzz::require(decimals <= 0
                      ? fixed_point == std::string::npos
                      : fixed_point != std::string::npos &&
                            fixed.size() - fixed_point - 1 == static_cast<std::size_t>(decimals),
                  "the fixed text has exactly its decimals", fixed);
    const std::optional<double> entry = sizing::entry_number(fixed);
    fuzz::require(entry && near(*entry, x, decimals), "the entry reader reads the fixed text",
                  fixed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    check_reader(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto f = fuzz::fields<2>(data, size);
    const std::optional<double> x = fuzz::number_field(f[0]);
    int decimals = 2;
    std::from_chars(f[1].data(), f[1].data() + f[1].size(), decimals);
    if (x)
        check_writers(*x, std::clamp(decimals, -2, 340));
    return 0;
}
