// The progress line: quiet for the first second, then rewritten in place, then blanked.
#include "cli/progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

namespace {

using namespace std::chrono_literals;
using Clock = cli::Progress::Clock;

TEST(Progress, QuietForASecondThenOneLineRewrittenThenBlanked) {
    Clock::time_point now{};
    std::ostringstream terminal;
    cli::Progress progress(terminal, [&] { return now; });

    const auto rows = [&](int n, Clock::duration each) {
        for (int i = 0; i < n; ++i) {
            now += each;
            progress.row_done();
        }
    };
    rows(1000, 900us);  // 0.9 s
    EXPECT_EQ(terminal.str(), "");

    rows(1048, 100us);  // 1.0048 s, 2048 rows: the next look at the clock shows the line
    EXPECT_EQ(terminal.str(), "\r2048 rows, 2038 rows/s");

    rows(256, 1us);  // too soon for a refresh
    EXPECT_EQ(terminal.str(), "\r2048 rows, 2038 rows/s");

    terminal.str("");
    rows(256, 1ms);
    EXPECT_TRUE(terminal.str().starts_with("\r2560 rows, ")) << terminal.str();

    terminal.str("");
    progress.clear();
    EXPECT_EQ(terminal.str(), "\r" + std::string(22, ' ') + "\r");
    terminal.str("");
    progress.clear();
    EXPECT_EQ(terminal.str(), "");
}

TEST(Progress, ShortRunShowsNothingAndClearsNothing) {
    Clock::time_point now{};
    std::ostringstream terminal;
    cli::Progress progress(terminal, [&] { return now; });
    for (int i = 0; i < 100000; ++i) {
        now += 5us;
        progress.row_done();
    }
    progress.clear();
    EXPECT_EQ(terminal.str(), "");
}

}  // namespace
