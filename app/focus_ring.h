// The ring that shows which control of a window has the keyboard focus. The style draws it
// (QStyle::CE_FocusFrame) around the focused control; it hides while the focus is outside the
// window.
#pragma once

#include <QFocusFrame>

class FocusRing : public QFocusFrame {
public:
    explicit FocusRing(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);

    QWidget* window_;
};
