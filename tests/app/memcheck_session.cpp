// One start-up of the window, a short scripted session through its widgets, and its close:
// the program that scripts/memcheck runs under valgrind. Exits with status 1 when the session
// does not end on the report it should.
//
//   QT_QPA_PLATFORM=offscreen memcheck_session
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdio>
#include <memory>

#include "app/duct_app.h"

namespace {

// One key press per code point, as a keyboard delivers characters.
void type_into(QWidget* widget, const QString& keys) {
    for (const char32_t cp : keys.toUcs4()) {
        const QString text = QString::fromUcs4(&cp, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &release);
    }
}

void click(QWidget* selector, const QString& text) {
    for (auto* segment : selector->findChildren<QAbstractButton*>()) {
        if (segment->text() == text)
            QTest::mouseClick(segment, Qt::LeftButton);
    }
}

void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
    QTest::keyClick(first, Qt::Key_Backspace);
    QTest::keyClick(first, Qt::Key_Left, Qt::ShiftModifier);
    type_into(first, QStringLiteral("2"));
    QTest::keyClick(first, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(first, Qt::Key_Y, Qt::ControlModifier);
    // A letter refused right after a redo, which Qt 6.4's roll-back once answered with
    // uninitialised characters.
    QLineEdit* temperature = entry("temp");
    QTest::keyClick(temperature, Qt::Key_Left, Qt::ShiftModifier);
    type_into(temperature, QStringLiteral("3"));
    QTest::keyClick(temperature, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(temperature, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    type_into(temperature, QStringLiteral("a"));
    type_into(entry("entry_w"), QString::fromUcs4(U"3\u0660\u0660"));  // 300, Arabic-Indic
    // A custom roughness, pasted, then an input method's commit.
    QTest::keyClick(menu("combo"), Qt::Key_End);
    QLineEdit* roughness = entry("entry_roughness");
    QGuiApplication::clipboard()->setText(QStringLiteral("0.09"));
    QTest::keyClick(roughness, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(roughness, Qt::Key_V, Qt::ControlModifier);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("5"));
    QApplication::sendEvent(roughness, &commit);
    // Another pair of properties, both unit systems and both appearances.
    QTest::keyClick(menu("combo2"), Qt::Key_Up);
    click(units, QStringLiteral("I-P"));
    click(mode, QStringLiteral("Dark"));
    settle();
    click(units, QStringLiteral("Metric"));
    click(mode, QStringLiteral("Light"));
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
