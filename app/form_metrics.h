// The form's lengths follow the default font. They are designed for the reference font, the
// toolkit's 9 pt default; under a larger or smaller default font every length (window size,
// widths, paddings, the pixel sizes of the named fonts) grows or shrinks with the font's
// height, so each text keeps the room it was designed with.
#pragma once

#include <QFont>

class FormScale {
public:
    // The scale of the application's default font against the same font at the reference
    // size: exactly 1 at 9 pt.
    static FormScale of_default_font();
    static FormScale of(const QFont& font);

    explicit FormScale(double factor = 1.0) : factor_(factor) {}

    // A length of the design, in pixels at scale 1, for this font: the design's own value at
    // the reference font.
    int operator()(int design) const;
    double factor() const { return factor_; }

private:
    double factor_;
};
