#include "sizing/unit_conversion.h"

#include <optional>
#include <utility>

#include "sizing/checked_math.h"
#include "sizing/entry_number.h"
#include "sizing/number_text.h"

namespace sizing {

namespace {

// The number of a form text; a text that does not convert fails with a description that
// starts with the field's name, so that it reads as one line on its own.
double number_of(std::string_view text, std::string_view field) {
    try {
        return read_number(text);
    } catch (const SizingError& failure) {
        throw SizingError(std::string(field) + ": " + failure.what());
    }
}

// Enters `text` under `label`: a label already present keeps its place and takes the text.
void enter(std::vector<PropertyText>& pairing, std::string_view label, std::string text) {
    for (PropertyText& entry : pairing) {
        if (entry.label == label) {
            entry.value = std::move(text);
            return;
        }
    }
    pairing.push_back({std::string(label), std::move(text)});
}

}  // namespace

double ip_per_metric(PropertyKind kind) {
    switch (kind) {
        case PropertyKind::Diameter:
            return factor::kMmInInch;
        case PropertyKind::FlowRate:
            return factor::kLpsInCfm;
        case PropertyKind::Velocity:
            return factor::kMpsInFpm;
        case PropertyKind::HeadLoss:
            return factor::kPaPerMInInwcPer100ft;
    }
    return 1;
}

double switched_temperature(double t, UnitSystem to) {
    return to == UnitSystem::IP ? factor::kFahrenheitPerCelsius * t + factor::kFahrenheitOffset
                                : factor::kCelsiusPerFahrenheit * (t - factor::kFahrenheitOffset);
}

double switched_value(double x, PropertyKind kind, UnitSystem to) {
    return to == UnitSystem::IP ? ip_per_metric(kind) * x : x / ip_per_metric(kind);
}

std::string switched_temperature_text(std::string_view text, UnitSystem to) {
    return fixed_point_text(switched_temperature(number_of(text, "Temperature"), to), 2);
}

std::string material_roughness_text(UnitSystem to, std::string_view material) {
    const std::optional<double> roughness = material_roughness(to, material);
    if (!roughness) {
        throw SizingError("Duct Material: no roughness for '" + std::string(material) + "'");
    }
    return shortest_text(*roughness);
}

std::vector<PropertyText> switched_properties(UnitSystem to,
                                              const std::vector<PropertyText>& shown) {
    std::vector<PropertyText> pairing;
    for (const PropertyText& property : shown) {
        enter(pairing, property.label, property.value);
    }
    std::vector<PropertyText> converted;
    for (const PropertyText& property : pairing) {
        const std::optional<PropertyKind> kind = kind_by_keyword(property.label);
        if (!kind) {
            continue;
        }
        const double x = number_of(property.value, property.label);
        enter(converted, property_label(to, *kind),
              fixed_point_text(switched_value(x, *kind, to), 3));
    }
    return converted;
}

}  // namespace sizing
