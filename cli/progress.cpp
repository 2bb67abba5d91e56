#include "cli/progress.h"

#include <algorithm>
#include <string>
#include <utility>

namespace cli {

namespace {

constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kRefresh = std::chrono::milliseconds(250);
// The clock is read every this many rows: a row takes microseconds.
constexpr std::size_t kRowsPerLook = 256;

}  // namespace

Progress::Progress(std::ostream& terminal, std::function<Clock::time_point()> now)
    : out_(terminal), now_(std::move(now)), start_(now_()), next_show_(start_ + kQuietStart) {}

void Progress::row_done() {
    ++rows_;
    if (rows_ % kRowsPerLook != 0) {
        return;
    }
    const auto t = now_();
    if (t >= next_show_) {
        show(t);
        next_show_ = t + kRefresh;
    }
}

void Progress::show(Clock::time_point t) {
    const double seconds = std::chrono::duration<double>(t - start_).count();
    const auto rate = static_cast<std::size_t>(static_cast<double>(rows_) / seconds);
    std::string line = std::to_string(rows_) + " rows, " + std::to_string(rate) + " rows/s";
    const std::size_t width = line.size();
    if (width < shown_width_) {
        line.append(shown_width_ - width, ' ');  // covers the end of a longer earlier line
    }
    out_ << '\r' << line << std::flush;
    shown_width_ = std::max(width, shown_width_);
}

void Progress::clear() {
    if (shown_width_ == 0) {
        return;
    }
    out_ << '\r' << std::string(shown_width_, ' ') << '\r' << std::flush;
    shown_width_ = 0;
}

}  // namespace cli
