// Row names for parameterised suites: short, stable and unique, so that a failure report
// (and ctest's list) names the case rather than the bytes of its parameter.
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <string_view>

namespace param_names {

// The row's own `name` field.
struct ByName {
    template <class Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const {
        return std::string(info.param.name);
    }
};

// A phrase as a name: its letters and digits, each run of anything else one "_"
// ("bracket bottoms out, clamped" is "bracket_bottoms_out_clamped").
inline std::string of_words(std::string_view phrase) {
    std::string name;
    bool gap = false;
    for (const char c : phrase) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            if (gap && !name.empty()) {
                name += '_';
            }
            name += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

// A double as a name, from its shortest text: "2_675", "minus0", "1e16", "5eminus324", "inf",
// "minusnan".
inline std::string of_number(double x) {
    char buf[64];
    const char* end = std::to_chars(buf, buf + sizeof buf, x).ptr;
    std::string name;
    for (const char c : std::string_view(buf, static_cast<std::size_t>(end - buf))) {
        if (c == '-') {
            name += "minus";
        } else if (c == '.') {
            name += '_';
        } else if (c != '+') {
            name += c;
        }
    }
    return name;
}

}  // namespace param_names
