#include "sizing/rectangular.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "sizing/entry_number.h"
#include "sizing/number_text.h"
#include "tests/param_names.h"

namespace {

using sizing::_de;
using sizing::equivalent_diameter_ip;
using sizing::equivalent_diameter_metric;

enum class System { Metric, IP };

struct HeightCase {
    const char* what;
    System system;
    const char* width;
    double D;  // working diameter, m
    const char* height;
};

std::ostream& operator<<(std::ostream& os, const HeightCase& c) {
    return os << c.what;
}

std::string height_name(const testing::TestParamInfo<HeightCase>& info) {
    return param_names::of_words(info.param.what);
}

std::string height_for(System system, std::string_view width, std::optional<double> D) {
    return system == System::Metric ? equivalent_diameter_metric(width, D)
                                    : equivalent_diameter_ip(width, D);
}

class HeightSearch : public testing::TestWithParam<HeightCase> {};

TEST_P(HeightSearch, GivesTheRoundedHeight) {
    const HeightCase& c = GetParam();
    EXPECT_EQ(height_for(c.system, c.width, c.D), c.height) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Metric, HeightSearch,
    testing::Values(
        // 162.39 mm matches; the nearest multiple of 25 wins even though it falls short.
        HeightCase{"nearest step below", System::Metric, "500", 0.3, "150"},
        HeightCase{"nearest step above", System::Metric, "400", 0.2, "100"},
        HeightCase{"square-ish", System::Metric, "300", 0.3, "250"},
        // The first midpoint 162.5 is within tolerance and an exact tie: it goes down.
        HeightCase{"tie goes down", System::Metric, "50", 0.0945678, "150"},
        HeightCase{"bracket tops out at 12800", System::Metric, "1", 1.0, "12800"},
        HeightCase{"bracket bottoms out, clamped", System::Metric, "1000000", 0.3, "25"},
        HeightCase{"white space around", System::Metric, " \t500\n", 0.3, "150"}),
    height_name);

INSTANTIATE_TEST_SUITE_P(
    IP, HeightSearch,
    testing::Values(
        // 6.496 in rounds to 6, whose rectangle is short of 12 in: topped up to 7.
        HeightCase{"top-up by one", System::IP, "20", 0.3048, "7"},
        HeightCase{"top-up after rounding down", System::IP, "12", 0.3048, "11"},
        HeightCase{"bracket tops out at 512, no top-up", System::IP, "1", 1.0, "512"},
        HeightCase{"bracket bottoms out, rounds up to 1", System::IP, "1000000", 0.3, "1"}),
    height_name);

TEST(HeightSearch, TheSameWidthTextIsReadInEachSystemsUnit) {
    // 500 read as inches is a very wide duct: a 0.3 m round duct needs only a 1 in height.
    EXPECT_EQ(equivalent_diameter_ip("500", 0.3), "1");
}

TEST(HeightSearch, ClearsTheHeightForWidthsOrDiametersItCannotUse) {
    struct Case {
        const char* width;
        std::optional<double> D;
    };
    const Case cases[] = {
        {"", 0.3},   {"  \n", 0.3}, {"0", 0.3},  {"0.0", 0.3},          {".", 0.3},   {"+", 0.3},
        {"+.", 0.3}, {"abc", 0.3},  {"-5", 0.3}, {"500", std::nullopt}, {"500", 0.0}, {"500", -0.1},
    };
    for (const Case& c : cases) {
        for (System system : {System::Metric, System::IP}) {
            EXPECT_EQ(height_for(system, c.width, c.D), "")
                << "width '" << c.width << "', D " << c.D.value_or(-999);
        }
    }
}

TEST(HeightSearch, WritesHugeHeightsAsPlainWholeNumbers) {
    // Far beyond 1e12 the 40 bisections cannot narrow the bracket: the rounded midpoint of
    // the last bracket is shown, in full digits.
    const std::string width = "1" + std::string(300, '0');
    for (System system : {System::Metric, System::IP}) {
        const std::string h = height_for(system, width, 0.3);
        ASSERT_GT(h.size(), 250u);
        EXPECT_EQ(h.find_first_not_of("0123456789"), std::string::npos) << h;
        const auto value = sizing::entry_number(h);
        ASSERT_TRUE(value.has_value());
        EXPECT_GT(*value, 1e250);
    }
}

TEST(HeightSearch, ClearsTheHeightWhenSixTimesTheWidthIsNotFinite) {
    const std::string width = "4" + std::string(307, '0');  // 4e307: 6 w overflows
    EXPECT_EQ(equivalent_diameter_metric(width, 0.3), "");
    EXPECT_EQ(equivalent_diameter_ip(width, 0.3), "");
    const std::string finite = "2" + std::string(307, '0');  // 2e307: 6 w is still finite
    EXPECT_NE(equivalent_diameter_metric(finite, 0.3), "");
}

TEST(HeightSearch, MetricHeightsAreMultiplesOf25AndNeverBelow25) {
    for (double D : {0.01, 0.1, 0.25, 0.6, 1.5}) {
        for (const char* width : {"100", "250", "800", "2000"}) {
            const auto h = sizing::entry_number(equivalent_diameter_metric(width, D));
            ASSERT_TRUE(h.has_value()) << width << " " << D;
            EXPECT_EQ(std::fmod(*h, 25.0), 0.0) << width << " " << D;
            EXPECT_GE(*h, 25.0);
        }
    }
}

TEST(HeightSearch, IPHeightsBelow400InchesNeverFallShortOfTheTarget) {
    for (double D : {0.05, 0.2, 0.3048, 0.75, 2.0}) {
        for (double w : {4.0, 10.0, 24.0, 60.0}) {
            const double target = D * 1000.0 / 25.4;
            const auto h =
                sizing::entry_number(equivalent_diameter_ip(sizing::shortest_text(w), D));
            ASSERT_TRUE(h.has_value());
            if (*h < 400.0) {
                EXPECT_GE(_de(w, *h), target - 0.0004) << w << " " << D << " -> " << *h;
            }
        }
    }
}

TEST(EquivalentDiameter, FollowsHuebschersFormula) {
    // A square duct of side a has 1.3 a^1.25 / (2a)^0.25 = 1.3 a / 2^0.25.
    EXPECT_DOUBLE_EQ(_de(100.0, 100.0), 1.3 * 100.0 / std::pow(2.0, 0.25));
    EXPECT_NEAR(_de(500.0, 150.0), 286.8, 0.05);
    EXPECT_LT(_de(500.0, 150.0), _de(500.0, 175.0));
}

}  // namespace
