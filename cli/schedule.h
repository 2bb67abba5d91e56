// A duct schedule: CSV rows in, each row sized and written out as CSV or as a JSON line.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/defaults.h"

namespace cli {

class Progress;

enum class Format { Report, Json, Csv };

// A schedule that cannot be run or read to its end; the text names the line where there is
// one. Every row before it has been written.
struct ScheduleError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The output columns of a schedule and the sizing of its rows.
//
// Output columns: the input's, in their order, then the property columns that the input
// lacks, then density, reynolds, friction_factor, height and error where the input has no
// column of that name. Columns are recognised by name in any case; an input column named like
// an output (density, ..., error) is an output column and its cells are replaced.
//
// Cells: the input's cells as given; each row's two computed properties in the empty cells of
// the property columns (and a property taken from the command line in its own); the computed
// quantities in the row's unit system at full precision (shortest round-trip); the height
// text when a width is given and a height found. A row that fails keeps its input cells,
// leaves the others empty and carries its one-line failure in error. In JSON, input cells are
// strings, computed ones numbers (null when empty) and error a string or null.
class ScheduleRows {
public:
    // Throws ScheduleError for a recognised column that appears twice, and, for JSON, for
    // any column name that appears twice (a JSON object has one value per key).
    ScheduleRows(std::vector<std::string> header, const Defaults& defaults, Format format);

    // The CSV header line, with its line break.
    void append_header(std::string& out) const;

    // Sizes the row and appends its output line. Returns the row's failure, "" on success.
    std::string append_row(std::string& out, const std::vector<std::string>& fields) const;

    std::size_t width() const { return header_.size(); }

private:
    enum class Role {
        Other,
        Units,
        Temperature,
        Material,
        Roughness,
        Property,
        Width,
        Density,
        Reynolds,
        Friction,
        Height,
        Error
    };
    struct Column {
        std::string name;
        Role role;
        std::size_t property;  // for Role::Property: the index in sizing::kPropertyKinds
        std::ptrdiff_t input;  // the input column, or -1 for an appended one
    };

    std::vector<std::string> header_;
    const Defaults& defaults_;
    Format format_;
    std::vector<Column> columns_;
};

struct Summary {
    std::size_t rows = 0;
    std::size_t failed = 0;
};

// Reads the schedule from `in` (a header row, then one row per duct; blank lines skipped)
// and writes each row to `out` as soon as it is sized. A row with another number of cells
// than the header is a failed row. Throws ScheduleError for an empty input, a bad header,
// unreadable or malformed input.
Summary run_schedule(std::istream& in, std::ostream& out, const Defaults& defaults, Format format,
                     Progress* progress);

}  // namespace cli
