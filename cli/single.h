// One duct from the command line's values.
#pragma once

#include <ostream>

#include "cli/defaults.h"
#include "cli/schedule.h"

namespace cli {

// Sizes the duct that `defaults` describes (exactly two properties, not both a material and
// a roughness) and writes it to `out` in `format`:
// - report: the results-box text and a line break, then with a width the height line;
// - json: one object with the unit system, the input texts, the outputs as numbers in the
//   form's units, the height and the report text;
// - csv: the schedule's header and the duct as its one row.
// A failed calculation writes its one-line failure to `err` (for json, {"error": ...} to
// `out`) and gives 1; success gives 0.
int write_single(std::ostream& out, std::ostream& err, const Defaults& defaults, Format format);

}  // namespace cli
