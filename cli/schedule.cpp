#include "cli/schedule.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "cli/csv_reader.h"
#include "cli/csv_writer.h"
#include "cli/duct.h"
#include "cli/json_text.h"
#include "cli/names.h"
#include "cli/progress.h"
#include "sizing/number_text.h"

namespace cli {

namespace {

// Output is handed to the stream in pieces of about this size.
constexpr std::size_t kFlushBytes = 64 * 1024;

// A cell that is absent (an appended column) or given.
std::string_view cell_of(const std::vector<std::string>& fields, std::ptrdiff_t input) {
    if (input < 0 || static_cast<std::size_t>(input) >= fields.size()) {
        return {};
    }
    return fields[static_cast<std::size_t>(input)];
}

bool is_blank_record(const std::vector<std::string>& fields, std::size_t header_width) {
    if (header_width < 2 || fields.size() != 1) {
        return false;
    }
    return std::ranges::all_of(fields.front(), [](char c) { return c == ' ' || c == '\t'; });
}

std::string lower_ascii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

}  // namespace

ScheduleRows::ScheduleRows(std::vector<std::string> header, const Defaults& defaults, Format format)
    : header_(std::move(header)), defaults_(defaults), format_(format) {
    const std::array<std::pair<std::string_view, Role>, 10> named = {{
        {"units", Role::Units},
        {"temperature", Role::Temperature},
        {"material", Role::Material},
        {"roughness", Role::Roughness},
        {"width", Role::Width},
        {"density", Role::Density},
        {"reynolds", Role::Reynolds},
        {"friction_factor", Role::Friction},
        {"height", Role::Height},
        {"error", Role::Error},
    }};

    std::set<std::string> recognised_seen;
    std::set<std::string_view> names_seen;
    for (std::size_t i = 0; i < header_.size(); ++i) {
        const std::string& name = header_[i];
        Column column{name, Role::Other, 0, static_cast<std::ptrdiff_t>(i)};
        for (std::size_t k = 0; k < kPropertyColumns.size(); ++k) {
            if (same_ignoring_case(name, kPropertyColumns[k])) {
                column.role = Role::Property;
                column.property = k;
            }
        }
        for (const auto& [known, role] : named) {
            if (same_ignoring_case(name, known)) {
                column.role = role;
            }
        }
        if (column.role != Role::Other && !recognised_seen.insert(lower_ascii(name)).second) {
            throw ScheduleError("line 1: the column '" + name + "' appears twice");
        }
        if (format_ == Format::Json && !names_seen.insert(name).second) {
            throw ScheduleError("line 1: the column name '" + name +
                                "' appears twice, and a JSON object holds one value per name");
        }
        columns_.push_back(std::move(column));
    }

    const auto has = [&](Role role, std::size_t property = 0) {
        return std::ranges::any_of(columns_, [&](const Column& c) {
            return c.role == role && (role != Role::Property || c.property == property);
        });
    };
    for (std::size_t k = 0; k < kPropertyColumns.size(); ++k) {
        if (!has(Role::Property, k)) {
            columns_.push_back({std::string(kPropertyColumns[k]), Role::Property, k, -1});
        }
    }
    const std::array<std::pair<std::string_view, Role>, 5> outputs = {{
        {"density", Role::Density},
        {"reynolds", Role::Reynolds},
        {"friction_factor", Role::Friction},
        {"height", Role::Height},
        {"error", Role::Error},
    }};
    for (const auto& [name, role] : outputs) {
        if (!has(role)) {
            columns_.push_back({std::string(name), role, 0, -1});
        }
    }
}

void ScheduleRows::append_header(std::string& out) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        append_csv_field(out, columns_[i].name);
    }
    out += '\n';
}

std::string ScheduleRows::append_row(std::string& out,
                                     const std::vector<std::string>& fields) const {
    RowCells cells;
    for (const Column& c : columns_) {
        const std::string_view cell = cell_of(fields, c.input);
        switch (c.role) {
            case Role::Units:
                cells.units = cell;
                break;
            case Role::Temperature:
                cells.temperature = cell;
                break;
            case Role::Material:
                cells.material = cell;
                break;
            case Role::Roughness:
                cells.roughness = cell;
                break;
            case Role::Property:
                cells.properties[c.property] = cell;
                break;
            case Role::Width:
                cells.width = cell;
                break;
            default:
                break;
        }
    }

    std::string error;
    Resolved resolved;
    std::optional<DuctResult> result;
    if (fields.size() != header_.size()) {
        error = "the row has " + std::to_string(fields.size()) + " cells, the header " +
                std::to_string(header_.size());
    } else {
        resolved = resolve_row(defaults_, cells);
        if (!resolved.error.empty()) {
            error = resolved.error;
        } else {
            result = size_duct(resolved.input, sizing::BoxText::FailureOnly);
            if (!result->ok()) {
                error = result->calc.box;
            }
        }
    }
    const bool ok = error.empty();
    const sizing::FormValues* values = ok ? &*result->values : nullptr;

    const bool json = format_ == Format::Json;
    // Writers of the three kinds of cell: a text as given, a computed number, nothing.
    const auto text = [&](std::string_view t) {
        if (json) {
            append_json_string(out, t);
        } else {
            append_csv_field(out, t);
        }
    };
    const auto number = [&](double x) {
        if (json) {
            append_json_number(out, x);
        } else {
            out += sizing::shortest_text(x);
        }
    };
    const auto none = [&] {
        if (json) {
            out += "null";
        }
    };

    out += json ? "{" : "";
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const Column& c = columns_[i];
        if (json) {
            out += i > 0 ? "," : "";
            append_json_key(out, c.name);
        } else if (i > 0) {
            out += ',';
        }
        const std::string_view cell = cell_of(fields, c.input);
        switch (c.role) {
            case Role::Property: {
                const std::optional<std::string_view>& used = resolved.input.properties[c.property];
                if (!cell.empty() || (c.input >= 0 && !ok)) {
                    text(cell);
                } else if (!ok) {
                    none();
                } else if (used) {
                    text(*used);
                } else {
                    const std::array<double, 4> computed = {values->D, values->Q, values->v,
                                                            values->head_loss};
                    number(computed[c.property]);
                }
                break;
            }
            case Role::Density:
                ok ? number(values->rho) : none();
                break;
            case Role::Reynolds:
                ok ? number(values->Re) : none();
                break;
            case Role::Friction:
                ok ? number(values->f) : none();
                break;
            case Role::Height:
                if (ok && result->height && !result->height->empty()) {
                    out += *result->height;  // digits only: a CSV field and a JSON number
                } else {
                    none();
                }
                break;
            case Role::Error:
                ok ? none() : text(error);
                break;
            default:
                text(cell);
                break;
        }
    }
    out += json ? "}\n" : "\n";
    return error;
}

Summary run_schedule(std::istream& in, std::ostream& out, const Defaults& defaults, Format format,
                     Progress* progress) {
    Summary summary;
    std::string buffer;
    const auto flush = [&] {
        out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        buffer.clear();
    };
    try {
        CsvReader reader(in);
        CsvRecord record;
        if (!reader.next(record)) {
            throw ScheduleError("the schedule is empty: it needs a header row");
        }
        const ScheduleRows rows(std::move(record.fields), defaults, format);
        if (format == Format::Csv) {
            rows.append_header(buffer);
        }
        while (reader.next(record)) {
            if (is_blank_record(record.fields, rows.width())) {
                continue;
            }
            ++summary.rows;
            if (!rows.append_row(buffer, record.fields).empty()) {
                ++summary.failed;
            }
            if (buffer.size() >= kFlushBytes) {
                flush();
            }
            if (progress) {
                progress->row_done();
            }
        }
    } catch (const CsvError& e) {
        flush();
        throw ScheduleError("line " + std::to_string(e.line) + ": " + e.what());
    } catch (...) {
        flush();
        throw;
    }
    flush();
    return summary;
}

}  // namespace cli
