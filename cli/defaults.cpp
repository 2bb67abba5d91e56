#include "cli/defaults.h"

#include <cstddef>

#include "cli/names.h"

namespace cli {

namespace {

// Quotes a cell for an error text.
std::string quoted(std::string_view cell) {
    std::string text = "'";
    text += cell;
    text += '\'';
    return text;
}

}  // namespace

Resolved resolve_row(const Defaults& defaults, const RowCells& cells) {
    Resolved r;
    DuctInput& in = r.input;

    in.unit = defaults.unit;
    if (!cells.units.empty()) {
        const auto unit = unit_system_named(cells.units);
        if (!unit) {
            r.error = "unknown unit system " + quoted(cells.units) + " (metric or ip)";
            return r;
        }
        in.unit = *unit;
    }

    // A value of the command line, or the error that names it when the row's unit system
    // differs from the command line's.
    const auto from_command_line = [&](const std::optional<std::string>& value,
                                       std::string_view option) -> std::optional<std::string_view> {
        if (!value) {
            return std::nullopt;
        }
        if (in.unit != defaults.unit && r.error.empty()) {
            r.error = "the row is in ";
            r.error += sizing::unit_name(in.unit);
            r.error += " units, but ";
            r.error += option;
            r.error += " on the command line is in ";
            r.error += sizing::unit_name(defaults.unit);
            r.error += " units";
        }
        return std::string_view(*value);
    };

    if (!cells.temperature.empty()) {
        in.temperature = cells.temperature;
    } else if (const auto t = from_command_line(defaults.temperature, "--temperature")) {
        in.temperature = *t;
    } else {
        in.temperature = default_temperature(in.unit);
    }

    if (!cells.material.empty() && !cells.roughness.empty()) {
        r.error = "the row gives both a material and a roughness";
        return r;
    }
    if (!cells.roughness.empty()) {
        in.roughness = cells.roughness;
    } else if (!cells.material.empty()) {
        const auto name = material_named(cells.material);
        if (!name) {
            r.error = "unknown material " + quoted(cells.material) + " (one of " +
                      std::string(listed_material_names()) + "; a custom wall is a roughness)";
            return r;
        }
        in.roughness = roughness_text(in.unit, *name);
    } else if (const auto e = from_command_line(defaults.roughness, "--roughness")) {
        in.roughness = *e;
    } else {
        in.roughness =
            roughness_text(in.unit, defaults.material ? std::string_view(*defaults.material)
                                                      : sizing::kDefaultMaterial);
    }

    std::size_t given = 0;
    for (std::size_t k = 0; k < in.properties.size(); ++k) {
        if (!cells.properties[k].empty()) {
            in.properties[k] = cells.properties[k];
        } else {
            in.properties[k] = from_command_line(defaults.properties[k], kPropertyOptions[k]);
        }
        given += in.properties[k].has_value();
    }

    if (!cells.width.empty()) {
        in.width = cells.width;
    } else {
        in.width = from_command_line(defaults.width, "--width");
    }

    if (r.error.empty() && given != 2) {
        r.error = "the row gives " + std::to_string(given) +
                  " of diameter, flow_rate, velocity and head_loss; exactly two are needed";
    }
    return r;
}

}  // namespace cli
