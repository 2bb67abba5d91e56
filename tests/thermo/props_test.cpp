#include "thermo/props.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/param_names.h"
#include "thermo/air_eos.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using thermo::PropsError;
using thermo::PropsSI;

constexpr double kAtm = 101325;

double parse(const std::string& text) {
    double v = std::numeric_limits<double>::quiet_NaN();
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    EXPECT_EQ(r.ec, std::errc()) << text;
    EXPECT_EQ(r.ptr, text.data() + text.size()) << text;
    return v;
}

// One row of the reference table: temperature, then density and viscosity as printed by the
// reference library, or its refusal (a text starting with "ERROR:").
struct ReferenceRow {
    double T;
    std::string rho, mu;
};

std::vector<ReferenceRow> read_reference(const std::string& path) {
    std::ifstream in(path);
    std::vector<ReferenceRow> rows;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        const auto tab1 = line.find('\t');
        const auto tab2 = line.find('\t', tab1 + 1);
        rows.push_back({parse(line.substr(0, tab1)), line.substr(tab1 + 1, tab2 - tab1 - 1),
                        line.substr(tab2 + 1)});
    }
    return rows;
}

void expect_reference(std::string_view output, double T, const std::string& expected) {
    const std::string call = std::string(output) + " at T = " + std::to_string(T);
    if (expected.starts_with("ERROR:")) {
        EXPECT_THROW(PropsSI(output, "T", T, "P", kAtm, "Air"), PropsError) << call;
        return;
    }
    const double want = parse(expected);
    double got = 0;
    ASSERT_NO_THROW(got = PropsSI(output, "T", T, "P", kAtm, "Air")) << call;
    EXPECT_LE(std::abs(got - want), 1e-9 * std::abs(want)) << call << ": got " << got;
}

// Density and viscosity at 1 atm from 60 K to 2000 K against the reference library.
TEST(PropsSI, MatchesReferenceTableAtOneAtmosphere) {
    const std::vector<ReferenceRow> rows = read_reference(ZERVANE_TEST_DATA "/air_1atm.tsv");
    ASSERT_EQ(rows.size(), 650u);
    for (const ReferenceRow& row : rows) {
        expect_reference("D", row.T, row.rho);
        expect_reference("V", row.T, row.mu);
    }
}

struct Refusal {
    const char* name;
    const char* output;
    const char* name1;
    double value1;
    const char* name2;
    double value2;
    const char* fluid;
    std::vector<const char*> words;  // what the message must mention
};

void PrintTo(const Refusal& c, std::ostream* os) {
    *os << c.name;
}

class PropsSIRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(PropsSIRefuses, WithAMessageNamingTheProblem) {
    const Refusal& c = GetParam();
    std::vector<::testing::Matcher<std::string>> message = {Not(HasSubstr("\n"))};
    for (const char* word : c.words) {
        message.push_back(HasSubstr(word));
    }
    EXPECT_THAT([&] { return PropsSI(c.output, c.name1, c.value1, c.name2, c.value2, c.fluid); },
                ::testing::ThrowsMessage<PropsError>(::testing::AllOfArray(message)));
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Classes, PropsSIRefuses,
    ::testing::Values(
        Refusal{"two_phase",
                "D",
                "T",
                80,
                "P",
                kAtm,
                "Air",
                {"T = 80 K", "P = 101325 Pa", "two-phase", "78.903 K", "81.720 K"}},
        Refusal{"solid", "V", "T", 59.7, "P", kAtm, "Air", {"T = 59.7 K", "solid", "59.767 K"}},
        Refusal{"below_triple_point",
                "D",
                "T",
                59.5,
                "P",
                1000,
                "Air",
                {"T = 59.5 K", "P = 1000 Pa", "59.75 K"}},
        Refusal{"above_2000_K", "D", "T", 2000.5, "P", kAtm, "Air", {"T = 2000.5 K", "2000 K"}},
        Refusal{"zero_kelvin", "D", "T", 0, "P", kAtm, "Air", {"T = 0 K", "above 0 K"}},
        Refusal{
            "negative_temperature", "D", "T", -20, "P", kAtm, "Air", {"T = -20 K", "above 0 K"}},
        Refusal{"nan_temperature", "D", "T", kNaN, "P", kAtm, "Air", {"T = nan K", "finite"}},
        Refusal{"infinite_pressure", "D", "T", 300, "P", -kInf, "Air", {"P = -inf Pa", "finite"}},
        Refusal{"zero_pressure", "D", "T", 300, "P", 0, "Air", {"P = 0 Pa", "above 0 Pa"}},
        Refusal{"above_2000_MPa", "D", "T", 300, "P", 3e9, "Air", {"P = 3e+09 Pa", "2000 MPa"}},
        // Subnormal pressures, whose density rounded to 0 before there was a lower limit.
        Refusal{"subnormal_pressure",
                "D",
                "T",
                83.885416666590217,
                "P",
                1.7786363250284876e-322,
                "Air",
                {"P = 1.8e-322 Pa", "below 1e-300 Pa"}},
        Refusal{"smallest_subnormal_pressure",
                "V",
                "P",
                4.94e-324,
                "T",
                300,
                "Air",
                {"P = 5e-324 Pa", "below 1e-300 Pa"}},
        Refusal{"just_below_lowest_pressure",
                "D",
                "T",
                300,
                "P",
                9.99e-301,
                "Air",
                {"P = 9.99e-301 Pa", "1e-300 Pa"}},
        Refusal{"unknown_output", "H", "T", 300, "P", kAtm, "Air", {"\"H\"", "\"D\"", "\"V\""}},
        Refusal{"unknown_input", "D", "T", 300, "Q", 0, "Air", {"\"T\", \"Q\"", "\"P\""}},
        Refusal{"same_input_twice", "D", "T", 300, "T", 300, "Air", {"\"T\", \"T\""}},
        Refusal{"unknown_fluid", "D", "T", 300, "P", kAtm, "Water", {"\"Water\"", "\"Air\""}}),
    param_names::ByName());

// "T" and "P" may come in either order, for both outputs and for a refusal.
TEST(PropsSI, InputOrderDoesNotMatter) {
    for (const char* output : {"D", "V"}) {
        for (double T : {65.0, 85.0, 293.15, 1500.0}) {
            EXPECT_EQ(PropsSI(output, "P", kAtm, "T", T, "Air"),
                      PropsSI(output, "T", T, "P", kAtm, "Air"))
                << output << " at " << T << " K";
        }
    }
    EXPECT_THROW(PropsSI("D", "P", kAtm, "T", 80, "Air"), PropsError);
}

// Either side of the edges at 1 atm: the melting temperature less its 1 mK allowance
// (59.76616 K), the bubble point (78.90296 K), the dew point (81.72004 K) and 2000 K.
TEST(PropsSI, EdgesAtOneAtmosphere) {
    struct Case {
        double T;
        double rho_min, rho_max;  // kg/m^3; both zero: refused
    };
    const Case cases[] = {
        {59.7661, 0, 0},      {59.7662, 950, 960},  {78.9029, 800, 900},
        {78.9030, 0, 0},      {81.7200, 0, 0},      {81.7201, 4, 5},
        {132.6312, 2.6, 2.7}, {2000, 0.176, 0.177}, {std::nextafter(2000.0, 3000.0), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        if (c.rho_max == 0) {
            EXPECT_THROW(PropsSI("D", "T", c.T, "P", kAtm, "Air"), PropsError);
            EXPECT_THROW(PropsSI("V", "T", c.T, "P", kAtm, "Air"), PropsError);
            continue;
        }
        const double rho = PropsSI("D", "T", c.T, "P", kAtm, "Air");
        EXPECT_GT(rho, c.rho_min);
        EXPECT_LT(rho, c.rho_max);
        EXPECT_GT(PropsSI("V", "T", c.T, "P", kAtm, "Air"), 0);
    }
}

// At the lowest pressure evaluated, air is the ideal gas at every temperature of the model,
// and both outputs are finite positive numbers.
TEST(PropsSI, LowestPressureGivesTheIdealGas) {
    using namespace thermo::air;
    for (double T : {60.0, 83.885416666590217, 300.0, 2000.0}) {
        SCOPED_TRACE(T);
        const double rho = PropsSI("D", "T", T, "P", kMinPressure, "Air");
        EXPECT_TRUE(std::isnormal(rho)) << rho;
        const double ideal = kMinPressure * kMolarMass / (kGasConstant * T);
        EXPECT_LE(std::abs(rho - ideal), 1e-12 * ideal);
        const double mu = PropsSI("V", "T", T, "P", kMinPressure, "Air");
        EXPECT_TRUE(std::isfinite(mu) && mu > 0) << mu;
    }
}

// Away from 1 atm the solved density reproduces the pressure, on the branch the saturation
// lines give: gas just above the dew line, compressed liquid, liquid above the top pressure
// of the saturation lines, and supercritical fluid near the critical point and up to 2000 MPa.
TEST(PropsSI, DensityReproducesPressureAcrossTheRange) {
    enum class Phase { gas, liquid, supercritical };
    struct Case {
        double T, p;
        Phase phase;
    };
    const Case cases[] = {
        {100, 5.5e5, Phase::gas},
        {130, 3.3e6, Phase::gas},
        {65, 3000, Phase::gas},
        {500, 1, Phase::gas},
        {100, 1e7, Phase::liquid},
        {80, 1e8, Phase::liquid},
        {132, 3.79e6, Phase::liquid},
        {132.7, 3.8e6, Phase::supercritical},
        {300, 1e8, Phase::supercritical},
        {300, 2e9, Phase::supercritical},
        {1000, 2e9, Phase::supercritical},
        {2000, 1e5, Phase::gas},
    };
    constexpr double kCriticalDensity = 11830.8;  // mol/m^3
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.T << " K, " << c.p << " Pa");
        const double rho = PropsSI("D", "T", c.T, "P", c.p, "Air") / thermo::air::kMolarMass;
        const thermo::air::PressureSlope ps = pressure(thermo::air::isotherm(c.T), rho);
        EXPECT_LE(std::abs(ps.p - c.p), 1e-9 * c.p);
        EXPECT_GT(ps.dp_drho, 0);
        if (c.phase == Phase::gas) {
            EXPECT_LT(rho, kCriticalDensity);
        } else if (c.phase == Phase::liquid) {
            EXPECT_GT(rho, kCriticalDensity);
        }
        EXPECT_GT(PropsSI("V", "P", c.p, "T", c.T, "Air"), 0);
    }
}

}  // namespace
