// The one-line progress indicator of a long schedule on a terminal.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <ostream>

namespace cli {

class Progress {
public:
    using Clock = std::chrono::steady_clock;

    // Writes to `terminal`, which the caller has found to be one; `now` tells the time.
    explicit Progress(std::ostream& terminal, std::function<Clock::time_point()> now = Clock::now);

    // Counts a row. Once the run has taken a second, shows "<rows> rows, <rate> rows/s" on one
    // line, rewritten in place a few times a second.
    void row_done();

    // Blanks the line if it was shown, leaving the cursor at its start.
    void clear();

private:
    void show(Clock::time_point t);

    std::ostream& out_;
    std::function<Clock::time_point()> now_;
    Clock::time_point start_;
    Clock::time_point next_show_;
    std::size_t rows_ = 0;
    std::size_t shown_width_ = 0;  // characters of the line on the terminal; 0 when none
};

}  // namespace cli
