// The started window's resident memory over 1000 recalculations and then 1000 appearance
// switches: the peak (VmHWM) after each run, and the growth from the first hundred events
// of a run to its last hundred (the highest VmRSS seen in each). Exits with status 1 when a
// peak reaches 60 MB or a run grows by more than 256 KiB.
//
//   QT_QPA_PLATFORM=offscreen window_memory
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "app/duct_app.h"
#include "app/theme.h"

namespace {

constexpr int kEvents = 1000;
constexpr int kHundred = 100;
constexpr long kPeakLimitKiB = 60 * 1024;
// RSS moves in pages, and the allocator's heap fragments a little while the caches of the
// first events settle: up to 64 KiB was seen with the live heap the same at the first and the
// last hundred (heaptrack). A leak of one appearance switch's cache names alone would be
// 2.8 kB an event, 2.5 MB over the run.
constexpr long kGrowthToleranceKiB = 256;

// A field of /proc/self/status in KiB ("VmRSS:", "VmHWM:").
long status_kib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(field.size()));
    }
    return -1;
}

void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

void press(QWidget* target, Qt::Key key, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QApplication::sendEvent(target, &up);
}

QAbstractButton* segment(const QWidget* selector, const QString& text) {
    for (auto* button : selector->findChildren<QAbstractButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

struct Run {
    long peak_kib, first_hundred_kib, last_hundred_kib;
    long growth() const { return last_hundred_kib - first_hundred_kib; }
};

// Runs `event` kEvents times, painting after each, and reads the resident memory as it goes.
Run measure(const std::function<void(int)>& event) {
    Run run{0, 0, 0};
    for (int i = 0; i < kEvents; ++i) {
        event(i);
        QApplication::processEvents();
        const long rss = status_kib("VmRSS:");
        if (i < kHundred)
            run.first_hundred_kib = std::max(run.first_hundred_kib, rss);
        if (i >= kEvents - kHundred)
            run.last_hundred_kib = std::max(run.last_hundred_kib, rss);
    }
    run.peak_kib = status_kib("VmHWM:");
    return run;
}

bool report(const char* what, const Run& run) {
    const bool ok = run.peak_kib < kPeakLimitKiB && run.growth() <= kGrowthToleranceKiB;
    std::printf(
        "%-34s peak %6.1f MB   first hundred %6.1f MB   last hundred %6.1f MB   "
        "growth %+5ld kB  %s\n",
        what, run.peak_kib / 1024.0, run.first_hundred_kib / 1024.0, run.last_hundred_kib / 1024.0,
        run.growth(), ok ? "ok" : "FAILED");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    theme::set_up_application();
    DuctApp window;
    window.show();
    settle();
    std::printf("started window: %.1f MB resident\n", status_kib("VmRSS:") / 1024.0);

    // Every keystroke is an admitted edit that recalculates the flow-and-head-loss case.
    auto* entry = window.findChild<QLineEdit*>(QStringLiteral("first_entry"));
    entry->end(false);
    const Run recalculations = measure([entry](int i) {
        if (i % 2 == 0)
            press(entry, Qt::Key_5, QStringLiteral("5"));
        else
            press(entry, Qt::Key_Backspace, QString());
    });

    const auto* mode = window.findChild<QWidget*>(QStringLiteral("mode_btn"));
    QAbstractButton* dark = segment(mode, QStringLiteral("Dark"));
    QAbstractButton* light = segment(mode, QStringLiteral("Light"));
    const Run toggles = measure([dark, light](int i) { (i % 2 == 0 ? dark : light)->click(); });

    const bool ok = report("after 1000 recalculations", recalculations) &
                    report("after 1000 Light/Dark toggles", toggles);
    return ok ? 0 : 1;
}
