// PropsSI for air: checks the request, decides the phase from the melting line and the
// saturation ancillaries, solves the equation of state for the density and evaluates the
// viscosity correlation at that density.
#include "thermo/props.h"

#include <charconv>
#include <cmath>
#include <string>

#include "thermo/air_eos.h"
#include "thermo/air_saturation.h"
#include "thermo/air_viscosity.h"

namespace thermo {
namespace {

// Shortest text that reads back as v ("80", "101325", "2.5e+09", "nan", "-inf").
std::string shortest(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Three decimals, for derived temperatures ("78.903").
std::string three_decimals(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    return std::string(buf, r.ptr);
}

std::string quoted(std::string_view s) {
    std::string q(1, '"');
    q.append(s);
    q.push_back('"');
    return q;
}

std::string state_text(double T, double p) {
    return "Air at T = " + shortest(T) + " K, P = " + shortest(p) + " Pa";
}

[[noreturn]] void refuse(const std::string& what) {
    throw PropsError(what);
}

// The molar density of air at (T, p) on the branch that the melting line and the saturation
// ancillaries give; refuses solid and two-phase states.
double molar_density(double T, double p) {
    using namespace air;
    if (T < kMeltingTopT) {
        if (p >= kTripleP) {
            // Up to 1 mK below the fitted melting line still counts as liquid, so that a state
            // on the line is not refused for the rounding of the fit.
            const double T_melt = melting_temperature(p);
            if (T < T_melt - 0.001) {
                refuse(state_text(T, p) + " is solid: it is below the melting temperature " +
                       three_decimals(T_melt) + " K at this pressure");
            }
        } else if (T < kTripleT) {
            refuse(state_text(T, p) + " is below the triple-point temperature " +
                   shortest(kTripleT) + " K, the lowest temperature the model covers");
        }
    }

    const Isotherm iso = isotherm(T);
    Branch branch = Branch::gas;
    double rho_start = p / (kGasConstant * T);  // ideal gas
    if (T <= kSaturationTopT) {
        if (p > kSaturationTopPressure) {
            branch = Branch::liquid;  // above the top of the saturation lines
        } else if (p < dew_pressure(T)) {
            branch = Branch::gas;  // T above the dew temperature at p
        } else if (p > bubble_pressure(T)) {
            branch = Branch::liquid;  // T below the bubble temperature at p
        } else {
            refuse(state_text(T, p) + " lies in the two-phase region between the bubble point " +
                   three_decimals(bubble_temperature(p)) + " K and the dew point " +
                   three_decimals(dew_temperature(p)) + " K at this pressure");
        }
        if (branch == Branch::liquid) {
            rho_start = liquid_density(T);
        }
    }
    const std::optional<double> rho = solve_density(iso, p, rho_start, branch);
    if (!rho) {
        refuse(state_text(T, p) + ": no " +
               (branch == Branch::gas ? std::string("gas") : std::string("liquid")) +
               " density satisfies the equation of state");
    }
    return *rho;
}

}  // namespace

double PropsSI(std::string_view output, std::string_view name1, double value1,
               std::string_view name2, double value2, std::string_view fluid) {
    if (fluid != "Air") {
        refuse("unknown fluid " + quoted(fluid) + ": the only fluid is \"Air\"");
    }
    const bool density = output == "D";
    if (!density && output != "V") {
        refuse("unknown output " + quoted(output) +
               ": the outputs are \"D\" (density, kg/m^3) and \"V\" (viscosity, Pa s)");
    }
    double T = 0;
    double p = 0;
    if (name1 == "T" && name2 == "P") {
        T = value1;
        p = value2;
    } else if (name1 == "P" && name2 == "T") {
        p = value1;
        T = value2;
    } else {
        refuse("unknown input pair " + quoted(name1) + ", " + quoted(name2) +
               ": the inputs are \"T\" (K) and \"P\" (Pa), in either order");
    }
    if (!(std::isfinite(T) && T > 0)) {
        refuse("temperature T = " + shortest(T) + " K: it must be a finite number above 0 K");
    }
    if (!(std::isfinite(p) && p > 0)) {
        refuse("pressure P = " + shortest(p) + " Pa: it must be a finite number above 0 Pa");
    }
    if (T > air::kMaxTemperature) {
        refuse("temperature T = " + shortest(T) + " K is above " + shortest(air::kMaxTemperature) +
               " K, the highest temperature the model covers");
    }
    if (p < air::kMinPressure) {
        refuse("pressure P = " + shortest(p) + " Pa is below " + shortest(air::kMinPressure) +
               " Pa, the lowest pressure the model is evaluated at");
    }
    if (p > air::kMaxPressure) {
        refuse("pressure P = " + shortest(p) + " Pa is above " + shortest(air::kMaxPressure / 1e6) +
               " MPa, the highest pressure the model covers");
    }
    const double rho = molar_density(T, p);
    return density ? rho * air::kMolarMass : air::viscosity(T, rho);
}

}  // namespace thermo
