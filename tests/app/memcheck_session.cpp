// One start-up of the window, a short scripted session through its widgets, and its close:
// the program that scripts/memcheck runs under valgrind. Exits with status 1 when the session
// does not end on the report it should.
//
//   QT_QPA_PLATFORM=offscreen memcheck_session
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <cstdio>
#include <memory>

#include "app/duct_app.h"
#include "app/theme.h"
#include "tests/app/gui_driver.h"

namespace {

using gui_test::click_segment;
using gui_test::press;
using gui_test::type_into;

void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    theme::set_up_application();
    auto window = std::make_unique<DuctApp>();
    window->show();
    settle();

    const auto entry = [&](const char* name) {
        return window->findChild<QLineEdit*>(QLatin1String(name));
    };
    const auto menu = [&](const char* name) {
        return window->findChild<QComboBox*>(QLatin1String(name));
    };
    QWidget* units = window->findChild<QWidget*>(QStringLiteral("units"));
    QWidget* mode = window->findChild<QWidget*>(QStringLiteral("mode_btn"));

    // Values typed, refused and deleted; the undo and redo of an edit.
    QLineEdit* first = entry("first_entry");
    first->end(false);
    type_into(first, QStringLiteral("5a-"));
    press(first, Qt::Key_Backspace);
    press(first, Qt::Key_Left, Qt::ShiftModifier);
    type_into(first, QStringLiteral("2"));
    press(first, Qt::Key_Z, Qt::ControlModifier);
    press(first, Qt::Key_Y, Qt::ControlModifier);
    // A letter refused right after a redo, which Qt 6.4's roll-back once answered with
    // uninitialised characters.
    QLineEdit* temperature = entry("temp");
    press(temperature, Qt::Key_Left, Qt::ShiftModifier);
    type_into(temperature, QStringLiteral("3"));
    press(temperature, Qt::Key_Z, Qt::ControlModifier);
    press(temperature, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    type_into(temperature, QStringLiteral("a"));
    type_into(entry("entry_w"), QString::fromUcs4(U"3\u0660\u0660"));  // 300, Arabic-Indic
    // A custom roughness, pasted, then an input method's commit.
    press(menu("combo"), Qt::Key_End);
    QLineEdit* roughness = entry("entry_roughness");
    QGuiApplication::clipboard()->setText(QStringLiteral("0.09"));
    press(roughness, Qt::Key_A, Qt::ControlModifier);
    press(roughness, Qt::Key_V, Qt::ControlModifier);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("5"));
    QApplication::sendEvent(roughness, &commit);
    // Another pair of properties, both unit systems and both appearances.
    press(menu("combo2"), Qt::Key_Up);
    click_segment(units, QStringLiteral("I-P"));
    click_segment(mode, QStringLiteral("Dark"));
    settle();
    click_segment(units, QStringLiteral("Metric"));
    click_segment(mode, QStringLiteral("Light"));
    settle();

    const QString box =
        window->findChild<QPlainTextEdit*>(QStringLiteral("text_output"))->toPlainText();
    const bool reported = box.count(QLatin1Char('\n')) == 7;
    if (!reported)
        std::fprintf(stderr, "memcheck_session: no report at the end:\n%s\n", qPrintable(box));

    window->close();
    window.reset();
    return reported ? 0 : 1;
}
