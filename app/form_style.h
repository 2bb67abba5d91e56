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
// - Option menus are drawn under one palette object for each palette content. Fusion caches
//   a menu's pixmap under a name that includes the palette's cacheKey(), Qt gives every widget
//   a palette with a fresh key at each appearance switch, and Qt 6.4's pixmap cache keeps every
//   name it was ever given, even after it drops the pixmap: memory would grow with every
//   switch. With the same palette object the names repeat and the cache finds its pixmaps.
// Every colour comes from the palette at the time of drawing, so an appearance switch needs
// no new style and no re-polish.
#pragma once

#include <QPalette>
#include <QProxyStyle>

#include <vector>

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
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    // A palette with the colours of `palette`, in its current colour group, whose cacheKey()
    // is the same for the same colours.
    QPalette stable_palette(const QPalette& palette) const;

private:
    // The palettes drawn with so far, one for each content, the most recent last; a few
    // suffice (the two appearances).
    mutable std::vector<QPalette> palettes_;
};
