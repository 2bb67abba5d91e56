// Who made this build: the texts of the header's subtitle and web line. A packager changes
// them here and nowhere else; the version comes from the project's version in CMake.
#pragma once

#include <zervane/version.h>

namespace about {

inline constexpr const char* kVersion = zervane::kVersion;
inline constexpr char kContactAddress[] = "contact@zervane.example";
inline constexpr char kWebAddress[] = "https://zervane.example";

}  // namespace about
