// The program's style: Fusion, with the few drawing rules that keep the form legible and its
// focus visible in both appearances and at every scale.
//
// - An entry's edge stands out at least 3:1 from the panel and from its own fill, and a
//   read-only entry is filled with the window colour instead of the base colour, so it reads
//   as read-only the moment it becomes so.
// - The results box's frame is drawn as filled one-pixel strips, which stay inside the
//   widget at fractional scale factors.
// - The focus frame is a ring around the focused control, above every other widget, in a
//   colour that stands out at least 3:1 from whatever it covers.
// Every colour comes from the palette at the time of drawing, so an appearance switch needs
// no new style and no re-polish.
#pragma once

#include <QProxyStyle>

class FormStyle : public QProxyStyle {
public:
    FormStyle();

    // The colours that the rules above draw with, for `palette`.
    static QColor edge_colour(const QPalette& palette);
    static QColor focus_colour(const QPalette& palette);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
