// Unicode decimal digits (general category Nd), as ICU classifies them. The entry filter and
// the number reader both use this one classifier, so every text the filter admits reads as
// the same number as its 0-9 counterpart.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace sizing {

// The value 0-9 of a decimal digit of any script, or nothing for any other code point.
std::optional<int> decimal_digit_value(char32_t cp);

// Decodes the code point that starts at `pos` in UTF-8 text and advances `pos` past it.
// Returns nothing (and leaves `pos` alone) on malformed UTF-8 or at the end of the text.
std::optional<char32_t> next_code_point(std::string_view utf8, std::size_t& pos);

}  // namespace sizing
