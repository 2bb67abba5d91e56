#include "sizing/report.h"

#include <array>
#include <string_view>

#include "sizing/form_values.h"
#include "sizing/number_text.h"

namespace sizing {

namespace {

// The quantities of the report in line order, with the names its failure line uses.
struct Needed {
    const std::optional<double>* value;
    std::string_view name;
};

// The value texts of the seven lines, in the units of one system.
struct ValueTexts {
    std::string D, Q, v, pressure_drop, rho, Re, f;
};

ValueTexts metric_values(const FormValues& x) {
    return {plain_number_text(x.D, 0),   plain_number_text(x.Q, 2),
            plain_number_text(x.v, 2),   plain_number_text(x.head_loss, 2),
            plain_number_text(x.rho, 2), grouped_number_text(x.Re),
            plain_number_text(x.f, 5)};
}

ValueTexts ip_values(const FormValues& x) {
    return {plain_number_text(x.D, 2),   plain_number_text(x.Q, 2),
            plain_number_text(x.v, 2),   plain_number_text(x.head_loss, 3),
            plain_number_text(x.rho, 2), grouped_number_text(x.Re),
            plain_number_text(x.f, 5)};
}

// Units after the value, each with the blank that separates it from the value.
struct Units {
    std::string_view D, Q, v, pressure_drop, rho;
};
constexpr Units kMetricUnits = {" mm", " l/s", " m/s", " Pa/m ", " kg/m\u00b3"};
constexpr Units kIPUnits = {" in", " cfm", " fpm", " in.Wc/100ft ", " lb/ft\u00b3"};

// Line labels, padded to 20 characters so that the colons line up in a monospaced box.
constexpr std::string_view kDiameterLine = "Equivalent Diameter : ";
constexpr std::string_view kFlowLine = "Flow Rate           : ";
constexpr std::string_view kVelocityLine = "Fluid Velocity      : ";
constexpr std::string_view kHeadLine = "Head Loss           : ";
constexpr std::string_view kDensityLine = "Density             : ";
constexpr std::string_view kReynoldsLine = "Reynolds Number     : ";
constexpr std::string_view kFrictionLine = "Friction factor     : ";

}  // namespace

std::string report_text(UnitSystem unit, const std::optional<double>& D, const Quantities& q,
                        std::string_view cause) {
    const std::array<Needed, 7> needed = {{
        {&D, "the equivalent diameter"},
        {&q.Q, "the flow rate"},
        {&q.v, "the air velocity"},
        {&q.pressure_drop, "the head loss"},
        {&q.rho, "the air density"},
        {&q.Re, "the Reynolds number"},
        {&q.f, "the friction factor"},
    }};
    for (const Needed& n : needed) {
        if (!n.value->has_value()) {
            std::string line = "No report: ";
            line += n.name;
            line += " is missing";
            if (!cause.empty()) {
                line += " (";
                line += cause;
                line += ')';
            }
            return line;
        }
    }

    const bool metric = unit == UnitSystem::Metric;
    const ValueTexts t = (metric ? metric_values : ip_values)(*form_values(unit, D, q));
    const Units& u = metric ? kMetricUnits : kIPUnits;

    std::string text;
    text.reserve(256);
    const auto line = [&](std::string_view label, const std::string& value,
                          std::string_view after) {
        text += label;
        text += value;
        text += after;
    };
    line(kDiameterLine, t.D, u.D);
    text += '\n';
    line(kFlowLine, t.Q, u.Q);
    text += '\n';
    line(kVelocityLine, t.v, u.v);
    text += '\n';
    line(kHeadLine, t.pressure_drop, u.pressure_drop);
    text += "\n\n";
    line(kDensityLine, t.rho, u.rho);
    text += '\n';
    line(kReynoldsLine, t.Re, "");
    text += '\n';
    line(kFrictionLine, t.f, " ");
    return text;
}

}  // namespace sizing
