// What the command line gives for every duct, and how a schedule row's cells override it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cli/duct.h"
#include "sizing/vocabulary.h"

namespace cli {

// The command line's unit system and values. Each value is a text in that unit system.
struct Defaults {
    sizing::UnitSystem unit = sizing::UnitSystem::Metric;
    std::optional<std::string> temperature;  // absent: the unit system's start-up temperature
    std::optional<std::string> material;     // a listed material's name; absent: the default
    std::optional<std::string> roughness;    // a custom wall; never given with a material
    std::array<std::optional<std::string>, 4> properties;
    std::optional<std::string> width;
};

// The cells of one schedule row in the recognised columns; a missing column is an empty cell.
struct RowCells {
    std::string_view units, temperature, material, roughness, width;
    std::array<std::string_view, 4> properties;
};

// The form of one row, or why there is none.
struct Resolved {
    DuctInput input;
    std::string error;  // empty when `input` is complete
};

// The row's form: each empty cell takes the command line's value. The unit system comes
// first, since a value from the command line is a text in the command line's unit system: a
// row in the other system that would need one is an error rather than a misread number (the
// start-up temperature and the material names belong to no system and always apply). A
// roughness cell makes the row's wall custom; a row with both a material and a roughness
// cell, an unknown material or unit system, or other than two properties is an error. The
// input's views point into `cells` and `defaults`.
Resolved resolve_row(const Defaults& defaults, const RowCells& cells);

}  // namespace cli
