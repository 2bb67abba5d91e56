// The fixed vocabulary of the calculator: unit systems, property labels, duct materials,
// conversion factors and physical constants. Every other file takes its texts and numbers
// from here; none writes a factor or a label a second time.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace sizing {

enum class UnitSystem { Metric, IP };

// The texts of the unit selector, also held by the window as the active system.
inline constexpr std::string_view kMetric = "Metric";
inline constexpr std::string_view kIP = "I-P";

std::string_view unit_name(UnitSystem unit);
// "Metric" or "I-P"; anything else names no system.
std::optional<UnitSystem> unit_from_name(std::string_view name);

// The four property kinds, in the order of the property selectors' option lists.
enum class PropertyKind { Diameter, FlowRate, Velocity, HeadLoss };
inline constexpr std::array<PropertyKind, 4> kPropertyKinds = {
    PropertyKind::Diameter, PropertyKind::FlowRate, PropertyKind::Velocity, PropertyKind::HeadLoss};

inline constexpr std::array<std::string_view, 4> kMetricLabels = {
    "Equivalent Diameter (mm)", "Flow Rate (l/s)", "Velocity (m/s)", "Head Loss (Pa/m)"};
inline constexpr std::array<std::string_view, 4> kIPLabels = {
    "Equivalent Diameter (in)", "Flow Rate (cfm)", "Velocity (fpm)", "Head Loss (in.Wc/100ft)"};

const std::array<std::string_view, 4>& property_labels(UnitSystem unit);
std::string_view property_label(UnitSystem unit, PropertyKind kind);
// The kind whose label in `unit` is exactly `label`.
std::optional<PropertyKind> kind_of_label(UnitSystem unit, std::string_view label);
// The kind named by the first of the words "Equivalent", "Flow", "Velocity", "Head" that the
// label contains, whatever its unit system (the unit switch classifies labels this way).
std::optional<PropertyKind> kind_by_keyword(std::string_view label);

// The form's labels that name a unit; their blanks are part of the form's layout.
struct UnitLabels {
    std::string_view temperature;   // beside the temperature entry
    std::string_view roughness;     // beside the roughness entry
    std::string_view width_height;  // between the width and the height entries
    std::string_view height;        // after the height entry
};
inline constexpr UnitLabels kMetricUnitLabels = {"Temperature (C)", "Roughness (mm)",
                                                 "mm           Height ", "mm"};
inline constexpr UnitLabels kIPUnitLabels = {"Temperature (F)", "Roughness (in)   ",
                                             "in              Height ", "in"};
const UnitLabels& unit_labels(UnitSystem unit);

// Duct materials and their absolute wall roughness in the system's length unit (mm or in).
// The I-P values are stated values, not computed from the metric ones.
struct Material {
    std::string_view name;
    double roughness;
};
inline constexpr std::string_view kCustom = "Custom";
inline constexpr std::string_view kDefaultMaterial = "Galvanized Steel";
inline constexpr std::array<Material, 4> kMetricMaterials = {{
    {"Stainless Steel", 0.015},
    {"Galvanized Steel", 0.15},
    {"Flex Duct", 1.5},
    {"Custom", 0.5},
}};
inline constexpr std::array<Material, 4> kIPMaterials = {{
    {"Stainless Steel", 0.000591},
    {"Galvanized Steel", 0.00591},
    {"Flex Duct", 0.0591},
    {"Custom", 0.019685},
}};
const std::array<Material, 4>& materials(UnitSystem unit);
std::optional<double> material_roughness(UnitSystem unit, std::string_view name);
// The entry of `table` named `name`, or nullptr.
const Material* find_material(const std::array<Material, 4>& table, std::string_view name);

// Conversion factors, exactly as the program has always used them. They are not derived
// from one another: their small mutual inconsistencies (0.03937007874 against 1/25.4) are
// part of the behaviour.
namespace factor {
inline constexpr double inch_in_mm = 25.4;
inline constexpr double mm_in_inch = 0.03937007874;
inline constexpr double lps_in_cfm = 2.11888000328932;
inline constexpr double cfm_in_lps = 0.4719474432;
inline constexpr double mps_in_fpm = 196.850393700787;
inline constexpr double fpm_in_mps = 0.00508;
inline constexpr double pa_per_m_in_inwc_per_100ft = 0.122365945557351;
inline constexpr double kgm3_in_lbft3 = 0.0624279605761446;
inline constexpr double fahrenheit_per_celsius = 1.8;
inline constexpr double celsius_per_fahrenheit = 0.5555555555555556;
inline constexpr double fahrenheit_offset = 32;
inline constexpr double celsius_to_kelvin = 273.15;
inline constexpr double metric_to_si = 1000;
}  // namespace factor

// Physical constants of the sizing model.
inline constexpr double g = 9.80665;            // standard gravity, m/s^2
inline constexpr double two_g = 19.6133;        // 2 g where the model writes it as one number
inline constexpr double air_pressure = 101325;  // Pa, never asked of the user
inline constexpr std::string_view air_fluid = "Air";

}  // namespace sizing
