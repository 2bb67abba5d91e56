// Runs zervane-size in this process, on texts.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/command.h"

namespace cli_test {

struct Outcome {
    int status;
    std::string out, err;
};

inline Outcome run_cli(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::run(args, {in, out, err, false});
    return {status, out.str(), err.str()};
}

}  // namespace cli_test
