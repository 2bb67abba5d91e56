// Reading one fuzz input as the arguments of one call, and reporting a broken promise.
//
// An input is a run of fields separated by the unit separator (0x1F), so that the seed
// corpora stay text files one can read and edit. A number field holds a double written as
// text ("293.15", "-inf", "nan", "5e-324"); any other field of eight bytes or more gives the
// double with the bits of its first eight bytes, so every double can be reached.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace fuzz {

inline constexpr char kSeparator = '\x1f';

// The first N fields of the input; fields it lacks are empty, the last takes all the rest.
template <std::size_t N>
std::array<std::string_view, N> fields(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::array<std::string_view, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t cut = i + 1 < N ? rest.find(kSeparator) : std::string_view::npos;
        out[i] = rest.substr(0, cut);
        if (cut == std::string_view::npos)
            break;
        rest.remove_prefix(cut + 1);
    }
    return out;
}

// The double of a number field; nothing for an empty field or a short one that is no number.
inline std::optional<double> number_field(std::string_view field) {
    if (field.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error == std::errc() && end == field.data() + field.size())
        return value;
    if (field.size() >= sizeof value) {
        std::memcpy(&value, field.data(), sizeof value);
        return value;
    }
    return std::nullopt;
}

// Equal to the last bit, so that a NaN equals the same NaN.
inline bool same_bits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
inline bool same_bits(const std::optional<double>& a, const std::optional<double>& b) {
    return a.has_value() == b.has_value() && (!a || same_bits(*a, *b));
}

// A broken promise: says which, with the text concerned, and aborts, which libFuzzer reports
// as a finding and saves the input for.
inline void require(bool kept, const char* promise, std::string_view text = {}) {
    if (kept)
        return;
    std::fprintf(stderr, "broken promise: %s\n  text: \"", promise);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\' && c != '"')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02x", byte);
    }
    std::fprintf(stderr, "\"\n");
    std::abort();
}

}  // namespace fuzz
