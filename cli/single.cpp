#include "cli/single.h"

#include <string>
#include <string_view>
#include <vector>

#include "cli/duct.h"
#include "cli/json_text.h"

namespace cli {

namespace {

// The schedule that holds this one duct: the recognised input columns, with the command
// line's texts (the unit system by its name, the temperature that is used, the wall as a
// material or a roughness).
std::pair<std::vector<std::string>, std::vector<std::string>> as_schedule(const Defaults& d,
                                                                          const DuctInput& in) {
    std::vector<std::string> header = {"units", "temperature", "material", "roughness"};
    std::vector<std::string> row = {
        std::string(sizing::unit_name(d.unit)), std::string(in.temperature),
        d.roughness ? "" : d.material.value_or(std::string(sizing::kDefaultMaterial)),
        d.roughness.value_or("")};
    for (std::size_t k = 0; k < kPropertyColumns.size(); ++k) {
        header.emplace_back(kPropertyColumns[k]);
        row.push_back(d.properties[k].value_or(""));
    }
    header.emplace_back("width");
    row.push_back(d.width.value_or(""));
    return {std::move(header), std::move(row)};
}

void append_json(std::string& out, const Defaults& d, const DuctInput& in, const DuctResult& r) {
    const sizing::FormValues& x = *r.values;
    out += '{';
    append_json_key(out, "units");
    append_json_string(out, sizing::unit_name(in.unit));

    out += ',';
    append_json_key(out, "input");
    out += '{';
    append_json_key(out, "temperature");
    append_json_string(out, in.temperature);
    out += ',';
    append_json_key(out, "material");
    if (d.roughness) {
        out += "null";
    } else {
        append_json_string(out, d.material.value_or(std::string(sizing::kDefaultMaterial)));
    }
    out += ',';
    append_json_key(out, "roughness");
    append_json_string(out, in.roughness);
    for (std::size_t k = 0; k < kPropertyColumns.size(); ++k) {
        if (in.properties[k]) {
            out += ',';
            append_json_key(out, kPropertyColumns[k]);
            append_json_string(out, *in.properties[k]);
        }
    }
    if (in.width) {
        out += ',';
        append_json_key(out, "width");
        append_json_string(out, *in.width);
    }
    out += '}';

    out += ',';
    append_json_key(out, "output");
    out += '{';
    const std::pair<std::string_view, double> outputs[] = {
        {kPropertyColumns[0], x.D},         {kPropertyColumns[1], x.Q}, {kPropertyColumns[2], x.v},
        {kPropertyColumns[3], x.head_loss}, {"density", x.rho},         {"reynolds", x.Re},
        {"friction_factor", x.f},
    };
    bool first = true;
    for (const auto& [key, value] : outputs) {
        out += first ? "" : ",";
        first = false;
        append_json_key(out, key);
        append_json_number(out, value);
    }
    out += '}';

    out += ',';
    append_json_key(out, "height");
    out += r.height && !r.height->empty() ? *r.height : std::string("null");
    out += ',';
    append_json_key(out, "report");
    append_json_string(out, r.calc.box);
    out += "}\n";
}

}  // namespace

int write_single(std::ostream& out, std::ostream& err, const Defaults& defaults, Format format) {
    if (format == Format::Csv) {
        const Resolved resolved = resolve_row(defaults, {});
        auto [header, row] = as_schedule(defaults, resolved.input);
        const ScheduleRows rows(std::move(header), defaults, Format::Csv);
        std::string text;
        rows.append_header(text);
        const std::string error = rows.append_row(text, row);
        out << text;
        if (!error.empty()) {
            err << error << '\n';
            return 1;
        }
        return 0;
    }

    const Resolved resolved = resolve_row(defaults, {});
    const DuctResult result = size_duct(resolved.input);
    std::string text;
    if (!result.ok()) {
        if (format == Format::Json) {
            text += '{';
            append_json_key(text, "error");
            append_json_string(text, result.calc.box);
            text += "}\n";
            out << text;
        } else {
            err << result.calc.box << '\n';
        }
        return 1;
    }
    if (format == Format::Json) {
        append_json(text, defaults, resolved.input, result);
    } else {
        text = result.calc.box;
        text += '\n';
        if (result.height) {
            text += height_line(resolved.input.unit, *result.height);
            text += '\n';
        }
    }
    out << text;
    return 0;
}

}  // namespace cli
