// Drives the real window as its user does, for the GUI test suites: typing and keys, choices
// in option menus, clicks on selector segments, and the widgets found by their objectName.
// Every helper reports what it cannot do (a missing widget, option or segment) as a failure
// of the running test.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <ostream>

class QAbstractButton;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// Readable texts in test failure messages, quoted.
inline std::ostream& operator<<(std::ostream& os, const QString& text) {
    return os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text;
}

namespace gui_test {

// Types `keys` one code point at a time, each as the text of one key press, the way a
// keyboard delivers characters (QTest::keyClicks would split a surrogate pair in two).
void type_into(QWidget* widget, const QString& keys);

// One press and release of a key, with modifiers (Qt::ControlModifier for Ctrl+Z, ...).
void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Goes to the end of the entry's text (the End key) and types `keys` there.
void type_at_end(QLineEdit* entry, const QString& keys);

// Selects all of the entry's text (Ctrl+A) and types `text` over it; an empty `text` deletes
// the selection with Backspace.
void retype(QLineEdit* entry, const QString& text);

// Deletes the entry's text with Backspace from its end, one character at a time.
void erase_all(QLineEdit* entry);

// Opens the option menu and picks `text` from its list with the keyboard, as a user does: Qt
// then sends `activated`, even when `text` was already chosen. False (and a test failure)
// when the menu has no such option or the choice did not take.
bool choose(QComboBox* menu, const QString& text);

// The labels the option menu offers: its items but those hidden from its list.
QStringList offered(QComboBox* menu);

// The segment of a two-segment selector that shows `text`, or nullptr.
QAbstractButton* segment(QWidget* selector, const QString& text);

// A click with the mouse on the segment that shows `text`.
void click_segment(QWidget* selector, const QString& text);

// The child of `root` with this type and objectName, or nullptr.
template <class W>
W* find(const QObject* root, const char* name) {
    W* widget = root ? root->findChild<W*>(QString::fromLatin1(name)) : nullptr;
    if (!widget) {
        ADD_FAILURE() << "no widget " << name;
    }
    return widget;
}

// Every text that the results box is given from now on, in order, including texts that a
// later write replaces within the same event.
class BoxTexts {
public:
    explicit BoxTexts(QPlainTextEdit* box);
    ~BoxTexts();
    BoxTexts(const BoxTexts&) = delete;
    BoxTexts& operator=(const BoxTexts&) = delete;

    const QStringList& texts() const { return texts_; }

private:
    QStringList texts_;
    QMetaObject::Connection connection_;
};

}  // namespace gui_test
