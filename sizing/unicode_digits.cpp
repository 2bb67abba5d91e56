#include "sizing/unicode_digits.h"

#include <unicode/uchar.h>

namespace sizing {

std::optional<int> decimal_digit_value(char32_t cp) {
    if (cp > 0x10FFFF) {
        return std::nullopt;
    }
    const auto c = static_cast<UChar32>(cp);
    if (u_charType(c) != U_DECIMAL_DIGIT_NUMBER) {
        return std::nullopt;
    }
    const int value = u_charDigitValue(c);
    if (value < 0 || value > 9) {
        return std::nullopt;
    }
    return value;
}

namespace {

bool is_continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

// Strict UTF-8 (RFC 3629): no overlong forms, no surrogates, nothing above U+10FFFF, no
// truncated sequences and no stray continuation bytes.
std::optional<char32_t> next_code_point(std::string_view utf8, std::size_t& pos) {
    if (pos >= utf8.size()) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(utf8[pos]);
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1Fu;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0Fu;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07u;
        least = 0x10000;
    } else {
        return std::nullopt;  // continuation byte, overlong two-byte lead, or beyond U+10FFFF
    }
    if (utf8.size() - pos < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(utf8[pos + i]);
        if (!is_continuation(byte)) {
            return std::nullopt;
        }
        cp = (cp << 6) | (byte & 0x3Fu);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    pos += length;
    return cp;
}

}  // namespace sizing
