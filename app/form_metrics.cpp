#include "app/form_metrics.h"

#include <QApplication>
#include <QFontMetricsF>

#include <cmath>

namespace {

constexpr double kReferencePointSize = 9.0;

}  // namespace

FormScale FormScale::of_default_font() {
    return of(QApplication::font());
}

FormScale FormScale::of(const QFont& font) {
    QFont reference = font;
    reference.setPointSizeF(kReferencePointSize);
    const double height = QFontMetricsF(font).height();
    const double reference_height = QFontMetricsF(reference).height();
    if (!(height > 0) || !(reference_height > 0))
        return FormScale();
    return FormScale(height / reference_height);
}

int FormScale::operator()(int design) const {
    return static_cast<int>(std::lround(design * factor_));
}
