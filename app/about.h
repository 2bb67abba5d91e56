// Who made this build: the texts of the header's subtitle and web line. They come from the
// project's identity in the top-level CMakeLists.txt, which the package and its metadata
// also take, so a packager changes them there and nowhere else.
#pragma once

#include <zervane/version.h>

namespace about {

inline constexpr const char* kVersion = zervane::kVersion;
inline constexpr const char* kContactAddress = zervane::kContactAddress;
inline constexpr const char* kWebAddress = zervane::kWebAddress;

}  // namespace about
