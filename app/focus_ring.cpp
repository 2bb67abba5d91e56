#include "app/focus_ring.h"

#include <QApplication>
#include <QEvent>

FocusRing::FocusRing(QWidget* window) : QFocusFrame(window), window_(window) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
    hide();
}

void FocusRing::follow(QWidget* focused) {
    const bool ours = focused && focused != window_ && focused->window() == window_;
    setWidget(ours ? focused : nullptr);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    const bool handled = QFocusFrame::eventFilter(watched, event);
    // QFocusFrame hides on a style change of the control, which an appearance switch sends
    // when it re-polishes the panels; the control still has the focus, so the ring stays.
    if (event->type() == QEvent::StyleChange && watched == widget() && widget()->hasFocus())
        show();
    return handled;
}
