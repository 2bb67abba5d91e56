// Probes of the window as it is laid out and drawn: where a control sits in the window, and
// the colour that the window's grabbed image shows at a point of a control.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <cmath>

namespace form_probe {

// Shows the window, makes it the active one, and stops the caret from blinking, so that two
// grabs of the same state are the same pixels.
inline bool show_active(QWidget* window) {
    QApplication::setCursorFlashTime(0);
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The window as it draws itself now, in device pixels.
inline QImage snapshot(QWidget* window) {
    return window->grab().toImage();
}

inline QRect rect_in(const QWidget* window, const QWidget* widget) {
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// The colour at `local`, a point in `widget`'s own logical coordinates, as `image` (a snapshot
// of `window`) shows it: the device pixel that covers the point.
inline QColor colour_at(const QImage& image, const QWidget* window, const QWidget* widget,
                        QPointF local) {
    const double ratio = image.devicePixelRatio();
    const QPointF at = (QPointF(widget->mapTo(window, QPoint(0, 0))) + local) * ratio;
    return image.pixelColor(static_cast<int>(std::floor(at.x())),
                            static_cast<int>(std::floor(at.y())));
}

}  // namespace form_probe
