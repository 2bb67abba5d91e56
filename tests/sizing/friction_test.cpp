#include "sizing/friction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "sizing/checked_math.h"
#include "tests/param_names.h"

namespace {

using sizing::friction_factor;
using sizing::SizingError;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kEps = std::numeric_limits<double>::epsilon();

// The Colebrook-White equation in u = 1/sqrt(f), evaluated in extended precision:
//   g(u) = u + 2 log10(K/3.7 + 2.51 u / Re)
long double colebrook_residual(long double u, long double Re, long double K) {
    return u + 2.0L * std::log10(K / 3.7L + 2.51L * u / Re);
}

// A plain Newton solution of Colebrook-White in extended precision, as the reference.
double colebrook_newton(double Re, double K) {
    long double u = 8.0L;
    for (int i = 0; i < 100; ++i) {
        const long double inner = K / 3.7L + 2.51L * u / Re;
        const long double slope = 1.0L + 2.0L / std::log(10.0L) * (2.51L / Re) / inner;
        const long double step = colebrook_residual(u, Re, K) / slope;
        u -= step;
        if (std::fabs(step) <= 1e-19L * u) {
            break;
        }
    }
    return static_cast<double>(1.0L / (u * u));
}

std::vector<double> reynolds_numbers() {
    std::vector<double> values{2040.0, 2300.0, 4000.0, 1e8};
    for (double exponent = 3.31; exponent < 8.0; exponent += 0.07) {
        values.push_back(std::pow(10.0, exponent));
    }
    return values;
}

TEST(FrictionFactor, SolvesColebrookToDoublePrecision) {
    const double roughnesses[] = {0.0,  1e-7, 1e-6, 1e-5, 1e-4, 3e-4, 1e-3,
                                  3e-3, 0.01, 0.02, 0.03, 0.04, 0.05};
    double worst_relative_error = 0;
    double worst_residual = 0;
    for (double Re : reynolds_numbers()) {
        for (double K : roughnesses) {
            const double f = friction_factor(Re, K);
            const double reference = colebrook_newton(Re, K);
            const double relative_error = std::fabs(f - reference) / reference;
            // Residual of the equation at the returned f, relative to 1/sqrt(f).
            const long double u = 1.0L / std::sqrt(static_cast<long double>(f));
            const double residual =
                static_cast<double>(std::fabs(colebrook_residual(u, Re, K)) / u);
            EXPECT_LE(relative_error, 4 * kEps) << "Re " << Re << ", e/D " << K;
            EXPECT_LE(residual, 4 * kEps) << "Re " << Re << ", e/D " << K;
            worst_relative_error = std::max(worst_relative_error, relative_error);
            worst_residual = std::max(worst_residual, residual);
        }
    }
    RecordProperty("worst_relative_error_in_ulp", std::to_string(worst_relative_error / kEps));
    RecordProperty("worst_residual_in_ulp", std::to_string(worst_residual / kEps));
}

TEST(FrictionFactor, MatchesKnownValues) {
    // A smooth pipe at Re = 1e5, as the usual tables of the Colebrook equation give it.
    EXPECT_NEAR(friction_factor(1e5, 0.0), 0.01799, 5e-5);
    // Fully rough flow: as Re grows, 1/sqrt(f) tends to -2 log10(K / 3.7).
    for (double K : {1e-4, 0.01, 0.05}) {
        const double limit = std::pow(-2.0 * std::log10(K / 3.7), -2.0);
        EXPECT_NEAR(friction_factor(1e300, K), limit, 4 * kEps * limit) << K;
    }
}

TEST(FrictionFactor, LaminarBelow2040) {
    for (double Re : {1e-3, 1.0, 64.0, 1000.0, 2039.99}) {
        EXPECT_EQ(friction_factor(Re, 0.001), 64.0 / Re) << Re;
    }
    // The roughness does not enter laminar flow.
    EXPECT_EQ(friction_factor(1000.0, 0.0), friction_factor(1000.0, 10.0));
    // From 2040 on the Colebrook branch takes over.
    EXPECT_NE(friction_factor(2040.0, 0.001), 64.0 / 2040.0);
}

TEST(FrictionFactor, StaysAccurateForVeryRoughAndVeryFastFlow) {
    // Outside the usual chart, the solution is still that of the equation.
    for (double K : {0.1, 1.0, 3.0}) {
        for (double Re : {2040.0, 1e4, 1e7}) {
            const double f = friction_factor(Re, K);
            EXPECT_NEAR(f, colebrook_newton(Re, K), 16 * kEps * f) << Re << " " << K;
        }
    }
    for (double Re : {1e12, 1e100, 1e300}) {
        const double f = friction_factor(Re, 0.0);
        EXPECT_NEAR(f, colebrook_newton(Re, 0.0), 16 * kEps * f) << Re;
    }
}

struct FailureCase {
    const char* name;
    double Re;
    double rel_roughness;
    const char* description;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class FrictionFactorFails : public testing::TestWithParam<FailureCase> {};

TEST_P(FrictionFactorFails, WithDescription) {
    const FailureCase& c = GetParam();
    EXPECT_THAT([&] { return friction_factor(c.Re, c.rel_roughness); },
                testing::ThrowsMessage<SizingError>(testing::StrEq(c.description)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrictionFactorFails,
    testing::Values(
        FailureCase{"ZeroReynolds", 0.0, 0.001, "division by zero"},
        FailureCase{"NegativeZeroReynolds", -0.0, 0.0, "division by zero"},
        FailureCase{"NegativeReynolds", -1.0, 0.001, "the Reynolds number is negative"},
        FailureCase{"NegativeTurbulentReynolds", -1e5, 0.001, "the Reynolds number is negative"},
        FailureCase{"InfiniteReynolds", kInf, 0.001, "the Reynolds number is not finite"},
        FailureCase{"NaNReynolds", kNaN, 0.001, "the Reynolds number is not finite"},
        FailureCase{"NegativeRoughness", 1e5, -1e-6, "the relative roughness is negative"},
        FailureCase{"InfiniteRoughness", 1e5, kInf, "the relative roughness is not finite"},
        FailureCase{"NaNRoughnessLaminar", 1000.0, kNaN, "the relative roughness is not finite"},
        FailureCase{"RoughnessNoSolution", 1e5, 3.7,
                    "the Colebrook equation has no solution for a relative roughness of 3.7 "
                    "or more"}),
    param_names::ByName());

}  // namespace
