// thermo::PropsSI on arbitrary names and doubles.
//   fields: output, name (1), value (1), name (2), value (2), fluid
#include <cmath>
#include <cstring>
#include <string>

#include "fuzz/fuzz_input.h"
#include "thermo/props.h"

namespace {

// The result of one call: the value, or the description of the refusal.
struct Outcome {
    double value = 0;
    std::string refusal;
    bool refused = false;
};

Outcome call(const std::array<std::string_view, 6>& f, double value1, double value2) {
    Outcome out;
    try {
        out.value = thermo::PropsSI(f[0], f[1], value1, f[3], value2, f[5]);
    } catch (const thermo::PropsError& failure) {
        out.refused = true;
        out.refusal = failure.what();
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto f = fuzz::fields<6>(data, size);
    const double value1 = fuzz::number_field(f[2]).value_or(0);
    const double value2 = fuzz::number_field(f[4]).value_or(0);
    const Outcome out = call(f, value1, value2);
    if (out.refused) {
        fuzz::require(!out.refusal.empty(), "a refusal has a description");
    } else {
        fuzz::require(std::isfinite(out.value) && out.value > 0,
                      "the value is a finite positive number", std::to_string(out.value));
    }
    const Outcome again = call(f, value1, value2);
    fuzz::require(again.refused == out.refused && again.refusal == out.refusal &&
                      fuzz::same_bits(again.value, out.value),
                  "the same call gives the same result twice", out.refusal);
    return 0;
}
