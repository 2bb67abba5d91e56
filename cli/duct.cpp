#include "cli/duct.h"

#include <cstddef>

#include "sizing/rectangular.h"
#include "sizing/unit_conversion.h"

namespace cli {

DuctResult size_duct(const DuctInput& input, sizing::BoxText box) {
    sizing::FormTexts form;
    form.temperature = input.temperature;
    form.roughness = input.roughness;
    bool first = true;
    for (std::size_t k = 0; k < input.properties.size(); ++k) {
        if (!input.properties[k]) {
            continue;
        }
        const std::string_view label =
            sizing::property_label(input.unit, sizing::kPropertyKinds[k]);
        (first ? form.property1 : form.property2) = label;
        (first ? form.value1 : form.value2) = *input.properties[k];
        first = false;
    }

    DuctResult result;
    result.calc = sizing::run_calculation(input.unit, form, result.D, box);
    result.values = sizing::form_values(input.unit, result.D, result.calc.q);
    if (input.width) {
        result.height = input.unit == sizing::UnitSystem::Metric
                            ? sizing::equivalent_diameter_metric(*input.width, result.D)
                            : sizing::equivalent_diameter_ip(*input.width, result.D);
    }
    return result;
}

std::string_view roughness_text(sizing::UnitSystem unit, std::string_view material) {
    // The texts of both tables, written once.
    static const auto texts = [] {
        std::array<std::array<std::string, 4>, 2> t;
        for (const auto system : {sizing::UnitSystem::Metric, sizing::UnitSystem::IP}) {
            const auto& table = sizing::materials(system);
            for (std::size_t i = 0; i < table.size(); ++i) {
                t[static_cast<std::size_t>(system)][i] =
                    sizing::material_roughness_text(system, table[i].name);
            }
        }
        return t;
    }();
    const auto& table = sizing::materials(unit);
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].name == material) {
            return texts[static_cast<std::size_t>(unit)][i];
        }
    }
    return {};
}

std::string height_line(sizing::UnitSystem unit, std::string_view height) {
    std::string line = "Height              : ";
    if (height.empty()) {
        line += "none";
    } else {
        line += height;
        line += ' ';
        line += sizing::unit_labels(unit).height;
    }
    return line;
}

}  // namespace cli
