#include "tests/app/gui_driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

namespace gui_test {

void type_into(QWidget* widget, const QString& keys) {
    for (const char32_t cp : keys.toUcs4()) {
        const QString text = QString::fromUcs4(&cp, 1);
        QKeyEvent key_press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &key_press);
        QKeyEvent key_release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &key_release);
    }
}

void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(widget, key, modifiers);
}

void type_at_end(QLineEdit* entry, const QString& keys) {
    press(entry, Qt::Key_End);
    type_into(entry, keys);
}

void retype(QLineEdit* entry, const QString& text) {
    press(entry, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        press(entry, Qt::Key_Backspace);
    } else {
        type_into(entry, text);
    }
}

void erase_all(QLineEdit* entry) {
    press(entry, Qt::Key_End);
    for (qsizetype left = entry->text().size(); left > 0 && !entry->text().isEmpty(); --left) {
        press(entry, Qt::Key_Backspace);
    }
}

bool choose(QComboBox* menu, const QString& text) {
    if (!menu) {
        return false;
    }
    const int target = menu->findText(text);
    if (target < 0) {
        ADD_FAILURE() << "no option " << text.toStdString();
        return false;
    }
    menu->showPopup();
    QAbstractItemView* list = menu->view();
    list->setCurrentIndex(menu->model()->index(target, 0));
    press(list, Qt::Key_Return);
    if (menu->currentText() != text) {
        ADD_FAILURE() << "chose " << text.toStdString() << ", shows "
                      << menu->currentText().toStdString();
        return false;
    }
    return true;
}

QStringList offered(QComboBox* menu) {
    const auto* view = qobject_cast<QListView*>(menu->view());
    QStringList labels;
    for (int i = 0; i < menu->count(); ++i) {
        if (!view || !view->isRowHidden(i)) {
            labels.append(menu->itemText(i));
        }
    }
    return labels;
}

QAbstractButton* segment(QWidget* selector, const QString& text) {
    if (selector) {
        for (QAbstractButton* button : selector->findChildren<QAbstractButton*>()) {
            if (button->text() == text) {
                return button;
            }
        }
    }
    ADD_FAILURE() << "no segment " << text.toStdString();
    return nullptr;
}

void click_segment(QWidget* selector, const QString& text) {
    if (QAbstractButton* button = segment(selector, text)) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

BoxTexts::BoxTexts(QPlainTextEdit* box) {
    if (box) {
        connection_ = QObject::connect(box, &QPlainTextEdit::textChanged,
                                       [this, box] { texts_.append(box->toPlainText()); });
    }
}

BoxTexts::~BoxTexts() {
    QObject::disconnect(connection_);
}

}  // namespace gui_test
