#include "cli/command.h"

#include <CLI/CLI.hpp>

#include <zervane/version.h>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

#include "cli/csv_reader.h"
#include "cli/defaults.h"
#include "cli/duct.h"
#include "cli/names.h"
#include "cli/progress.h"
#include "cli/schedule.h"
#include "cli/single.h"

namespace cli {

namespace {

constexpr std::string_view kProgram = "zervane-size";

// A problem with the command line: one line, with a pointer to the help.
struct UsageError {
    std::string problem;
};

// The options of the command, before they are checked.
struct Parsed {
    std::array<std::string, 12> value;
    std::array<CLI::Option*, 12> option{};
};
enum Opt : std::size_t {
    kUnits,
    kTemperature,
    kMaterial,
    kRoughness,
    kDiameter,  // then the other three properties, in the order of kPropertyOptions
    kWidth = kDiameter + 4,
    kFormat,
    kBatch,
    kOutput,
};

void build_options(CLI::App& app, Parsed& p) {
    app.description(
        "Sizes a round air duct from two of its equivalent diameter, flow rate, velocity and "
        "head loss, and gives the other two with the air density, the Reynolds number and the "
        "friction factor; with a width, also the height of the rectangular duct of the same "
        "equivalent diameter. With --batch, sizes every row of a CSV duct schedule.");
    app.footer(
        "Values are read as in the window's entries, in the units of the chosen system. Exit "
        "status: 0 on success; 1 when the calculation, or some row of a schedule, failed; 2 "
        "for a usage error, an unreadable file or malformed CSV.\n");
    app.set_version_flag("--version", std::string(kProgram) + " " + zervane::kVersion,
                         "Print the version and exit");
    app.set_help_flag("-h,--help", "Print this help and exit");

    const auto add = [&](Opt o, const std::string& name, const std::string& type,
                         const std::string& help, const std::string& group) {
        p.option[o] = app.add_option(name, p.value[o], help)
                          ->type_name(type)
                          ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
                          ->group(group);
    };
    const std::string air = "Air and wall";
    add(kUnits, "--units", "SYSTEM",
        "metric (C, mm, l/s, m/s, Pa/m; the default) or ip, also I-P (F, in, cfm, fpm, "
        "in.Wc/100ft)",
        air);
    add(kTemperature, "--temperature", "T", "air temperature; default 20 C or 68 F", air);
    add(kMaterial, "--material", "NAME",
        "duct material, in any case: " + std::string(listed_material_names()) +
            "; default Galvanized Steel",
        air);
    add(kRoughness, "--roughness", "R", "absolute roughness of a custom wall (mm or in)", air);

    const std::string duct = "Duct (exactly two of these for one duct)";
    add(kDiameter, std::string(kPropertyOptions[0]), "D", "equivalent diameter (mm or in)", duct);
    add(static_cast<Opt>(kDiameter + 1), std::string(kPropertyOptions[1]), "Q",
        "flow rate (l/s or cfm)", duct);
    add(static_cast<Opt>(kDiameter + 2), std::string(kPropertyOptions[2]), "V",
        "velocity (m/s or fpm)", duct);
    add(static_cast<Opt>(kDiameter + 3), std::string(kPropertyOptions[3]), "H",
        "head loss (Pa/m or in.Wc/100ft)", duct);
    add(kWidth, "--width", "W",
        "width of a rectangular duct (mm or in), to find its height in whole 25 mm or 1 in", duct);

    const std::string output = "Schedule and output";
    add(kBatch, "--batch", "FILE",
        "size every row of the CSV schedule FILE (- for standard input); the options above "
        "are then the defaults of its empty cells",
        output);
    add(kFormat, "--format", "FORMAT",
        "report (the default), json or csv; for a schedule csv (the default) or json (JSON "
        "Lines)",
        output);
    add(kOutput, "--output", "FILE", "write to FILE instead of standard output", output);
}

bool given(const Parsed& p, Opt o) {
    return p.option[o]->count() > 0;
}

std::optional<std::string> value_if_given(const Parsed& p, Opt o) {
    if (!given(p, o)) {
        return std::nullopt;
    }
    return p.value[o];
}

// The checked command line.
struct Command {
    Defaults defaults;
    Format format = Format::Report;
    std::optional<std::string> batch;
    std::optional<std::string> output;
};

Command check(const Parsed& p) {
    for (std::size_t o = 0; o < p.option.size(); ++o) {
        if (p.option[o]->count() > 1) {
            throw UsageError{p.option[o]->get_name() + " is given more than once"};
        }
    }

    Command c;
    c.batch = value_if_given(p, kBatch);
    c.output = value_if_given(p, kOutput);
    if (given(p, kUnits)) {
        const auto unit = unit_system_named(p.value[kUnits]);
        if (!unit) {
            throw UsageError{"unknown unit system '" + p.value[kUnits] + "' (metric or ip)"};
        }
        c.defaults.unit = *unit;
    }

    c.format = c.batch ? Format::Csv : Format::Report;
    if (given(p, kFormat)) {
        const std::string& f = p.value[kFormat];
        if (same_ignoring_case(f, "json")) {
            c.format = Format::Json;
        } else if (same_ignoring_case(f, "csv")) {
            c.format = Format::Csv;
        } else if (same_ignoring_case(f, "report") && !c.batch) {
            c.format = Format::Report;
        } else {
            throw UsageError{"unknown format '" + f + "' (" +
                             (c.batch ? "csv or json for a schedule" : "report, json or csv") +
                             ")"};
        }
    }

    if (given(p, kMaterial) && given(p, kRoughness)) {
        throw UsageError{
            "--material and --roughness exclude each other: a custom wall is "
            "given by its roughness"};
    }
    if (given(p, kMaterial)) {
        const auto name = material_named(p.value[kMaterial]);
        if (!name) {
            throw UsageError{"unknown material '" + p.value[kMaterial] + "' (one of " +
                             std::string(listed_material_names()) +
                             "; a custom wall is --roughness)"};
        }
        c.defaults.material = std::string(*name);
    }
    c.defaults.temperature = value_if_given(p, kTemperature);
    c.defaults.roughness = value_if_given(p, kRoughness);
    c.defaults.width = value_if_given(p, kWidth);

    std::size_t properties = 0;
    for (std::size_t k = 0; k < c.defaults.properties.size(); ++k) {
        c.defaults.properties[k] = value_if_given(p, static_cast<Opt>(kDiameter + k));
        properties += c.defaults.properties[k].has_value();
    }
    if (!c.batch && properties != 2) {
        throw UsageError{
            "exactly two of --diameter, --flow-rate, --velocity and --head-loss "
            "are needed, not " +
            std::to_string(properties)};
    }
    return c;
}

void report_usage_error(std::ostream& err, std::string_view problem) {
    err << kProgram << ": " << problem << " (see " << kProgram << " --help)\n";
}

void report_error(std::ostream& err, std::string_view problem) {
    err << kProgram << ": " << problem << '\n';
}

std::string system_error_text() {
    return std::strerror(errno);
}

int run_batch(const Command& c, const Streams& io, std::ostream& out) {
    const std::string& source = *c.batch;
    const std::string name = source == "-" ? "standard input" : source;
    std::ifstream file;
    if (source != "-") {
        file.open(source, std::ios::binary);
        if (!file) {
            report_error(io.err, "cannot read '" + source + "': " + system_error_text());
            return kUsageError;
        }
    }
    std::istream& in = source == "-" ? io.in : file;

    std::optional<Progress> progress;
    if (io.err_is_terminal) {
        progress.emplace(io.err);
    }
    Summary summary;
    try {
        summary = run_schedule(in, out, c.defaults, c.format, progress ? &*progress : nullptr);
    } catch (const ScheduleError& e) {
        if (progress) {
            progress->clear();
        }
        report_error(io.err, name + ": " + e.what());
        return kUsageError;
    } catch (const ReadError&) {
        if (progress) {
            progress->clear();
        }
        report_error(io.err, "cannot read " + (source == "-" ? name : "'" + source + "'"));
        return kUsageError;
    }
    if (progress) {
        progress->clear();
    }
    if (summary.failed > 0) {
        io.err << summary.rows << (summary.rows == 1 ? " row, " : " rows, ") << summary.failed
               << " failed\n";
        return kCalculationFailed;
    }
    return kSucceeded;
}

}  // namespace

int run(const std::vector<std::string>& args, const Streams& io) {
    CLI::App app;
    app.name(std::string(kProgram));
    Parsed parsed;
    build_options(app, parsed);

    std::vector<const char*> argv = {kProgram.data()};
    for (const std::string& a : args) {
        argv.push_back(a.c_str());
    }

    Command command;
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
        command = check(parsed);
    } catch (const CLI::CallForHelp&) {
        io.out << app.help();
        return kSucceeded;
    } catch (const CLI::CallForVersion& e) {
        io.out << e.what() << '\n';
        return kSucceeded;
    } catch (const CLI::ParseError& e) {
        report_usage_error(io.err, e.what());
        return kUsageError;
    } catch (const UsageError& e) {
        report_usage_error(io.err, e.problem);
        return kUsageError;
    }

    std::ofstream file;
    if (command.output) {
        std::error_code same_error;
        if (command.batch && *command.batch != "-" &&
            std::filesystem::equivalent(*command.batch, *command.output, same_error)) {
            report_usage_error(io.err,
                               "--output names the schedule itself, which it would "
                               "overwrite");
            return kUsageError;
        }
        file.open(*command.output, std::ios::binary | std::ios::trunc);
        if (!file) {
            report_error(io.err, "cannot write '" + *command.output + "': " + system_error_text());
            return kUsageError;
        }
    }
    std::ostream& out = command.output ? file : io.out;

    const int status = command.batch ? run_batch(command, io, out)
                                     : write_single(out, io.err, command.defaults, command.format);
    out.flush();
    if (!out) {
        report_error(io.err, "cannot write the output" +
                                 (command.output ? " to '" + *command.output + "'" : ""));
        return kUsageError;
    }
    return status;
}

}  // namespace cli
