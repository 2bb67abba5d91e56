// Reading the number in an entry's text, independent of the locale.
#pragma once

#include <optional>
#include <string_view>

namespace sizing {

// The number that an entry's UTF-8 text converts to. Accepted, after white space before and
// after is dropped (a trailing line feed included): an optional sign, then digits with an
// optional point and fraction ("5." is 5), or a point and digits. Digits may be any Unicode
// decimal digits and count as their 0-9 counterparts. A digit string too large for a double
// gives an infinity, one too small the correctly rounded double (zero or subnormal).
// Anything else (empty text, a lone point or sign, exponents, group separators) gives nothing.
std::optional<double> entry_number(std::string_view text);

}  // namespace sizing
