// The window's costs as its user meets them: a keystroke in a value entry, from the key event
// to the new report in the results box, and the construction of the window with its start-up
// recalculation.
//
//   window_bench [benchmark flags]
//   window_bench --screenshots DIR [POINTS]   writes DIR/screenshot-light.png and -dark.png
//                                             instead, at a default font of POINTS (9: the
//                                             toolkit's own) if given
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/duct_app.h"
#include "app/theme.h"

namespace {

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

// Alternately types a 5 after "100" and deletes it again: every event is an admitted edit
// that recalculates the flow-rate-and-head-loss case in full.
void BM_KeystrokeToReport(benchmark::State& state) {
    DuctApp window;
    window.show();
    settle();
    auto* entry = window.findChild<QLineEdit*>(QStringLiteral("first_entry"));
    auto* output = window.findChild<QPlainTextEdit*>(QStringLiteral("text_output"));
    entry->end(false);
    const int before = window.recalculations();
    bool typing = true;
    for (auto _ : state) {
        if (typing)
            press(entry, Qt::Key_5, QStringLiteral("5"));
        else
            press(entry, Qt::Key_Backspace, QString());
        typing = !typing;
    }
    const auto events = static_cast<int>(state.iterations());
    if (window.recalculations() - before != events || !output->toPlainText().contains(':'))
        state.SkipWithError("a keystroke did not produce one new report");
}
BENCHMARK(BM_KeystrokeToReport)->Unit(benchmark::kMicrosecond)->Repetitions(7);

void BM_ConstructWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<DuctApp>();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConstructWindow)->Unit(benchmark::kMillisecond)->Repetitions(7);

// The start-up form in both appearances, as the window draws itself, with the focus where it
// opens.
int write_screenshots(const QString& directory) {
    DuctApp window;
    window.show();
    window.activateWindow();
    settle();
    const QString light = QDir(directory).filePath(QStringLiteral("screenshot-light.png"));
    if (!window.grab().save(light))
        return 1;
    for (auto* segment : window.findChildren<QAbstractButton*>()) {
        if (segment->text() == QLatin1String("Dark"))
            segment->click();
    }
    settle();
    const QString dark = QDir(directory).filePath(QStringLiteral("screenshot-dark.png"));
    return window.grab().save(dark) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    theme::set_up_application();
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--screenshots") == 0) {
        if (argc == 4) {
            QFont font = QApplication::font();
            font.setPointSizeF(std::atof(argv[3]));
            QApplication::setFont(font);
        }
        return write_screenshots(QString::fromLocal8Bit(argv[2]));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
