// Who made this build: the texts of the header's subtitle and web line. A packager changes
// them here and nowhere else.
#pragma once

namespace about {

inline constexpr char kVersion[] = "1.0.1";
inline constexpr char kContactAddress[] = "contact@zervane.example";
inline constexpr char kWebAddress[] = "https://zervane.example";

}  // namespace about
