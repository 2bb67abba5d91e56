// The unit switch's arithmetic: the form's numbers rewritten for the other unit system. Each
// function takes and gives the texts of the form (UTF-8); a text that is no number stops the
// switch with a SizingError whose description is one line naming the field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sizing/vocabulary.h"

namespace sizing {

// The factor that takes a metric value of the kind into I-P units.
double ip_per_metric(PropertyKind kind);

// A temperature of the other system in the degrees of `to` (Celsius or Fahrenheit).
double switched_temperature(double t, UnitSystem to);

// A property value of the other system in the units of `to`.
double switched_value(double x, PropertyKind kind, UnitSystem to);

// The temperature text in the degrees of `to`, with two decimals ("68.00");
// "Temperature: '<text>' is not a number" when the text does not convert.
std::string switched_temperature_text(std::string_view text, UnitSystem to);

// The roughness text of a listed material in the length unit of `to` ("0.00591"): a material's
// roughness is reloaded from the table of `to`, never converted. "Duct Material: no roughness
// for '<material>'" when the table has no such material.
std::string material_roughness_text(UnitSystem to, std::string_view material);

// A property selector's label with its value text.
struct PropertyText {
    std::string label, value;
    bool operator==(const PropertyText&) const = default;
};

// The shown properties for `to`: the labels paired with their value texts (a label that comes
// again replaces the text of its first pairing), then each one whose label names a kind
// (kind_by_keyword) entered under the label of that kind in `to` with its value converted, to
// three decimals. Labels that name no kind are left out; two labels of the same kind give one
// entry. A value text that does not convert stops with "<label>: '<text>' is not a number".
std::vector<PropertyText> switched_properties(UnitSystem to,
                                              const std::vector<PropertyText>& shown);

// Where the switch stops when the converted properties cannot fill both selectors.
inline constexpr std::string_view kNoPropertyToConvert =
    "Select Property (1): no property to convert";
inline constexpr std::string_view kSameKindInBothSelectors =
    "Select Property (2): both selectors name the same kind of property";

}  // namespace sizing
