// The zervane-size command: options, then one duct or a schedule.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

// Exit statuses.
inline constexpr int kSucceeded = 0;
inline constexpr int kCalculationFailed = 1;  // the duct, or some row of a schedule, failed
inline constexpr int kUsageError = 2;         // also an unreadable file or malformed CSV

struct Streams {
    std::istream& in;  // the schedule for "--batch -"
    std::ostream& out;
    std::ostream& err;
    bool err_is_terminal = false;  // progress of a long schedule is shown only on a terminal
};

// Runs the command with the arguments that follow the program's name.
int run(const std::vector<std::string>& args, const Streams& io);

}  // namespace cli
