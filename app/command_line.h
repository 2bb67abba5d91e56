// The window's command line: --help and --version, answered before anything needs a display,
// and no other arguments.
#pragma once

#include <optional>

namespace command_line {

// Names the application ("zervane", the project's version) and reads the arguments. Returns
// the exit status when they are answered here: 0 after printing the help or the version on
// standard output, 1 when that output cannot be written, 2 after a one-line error and the
// usage on standard error for an unknown option or any argument. Returns nothing when the
// window is to open. Opens no display.
std::optional<int> answer(int& argc, char* argv[]);

}  // namespace command_line
