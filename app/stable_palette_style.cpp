#include "app/stable_palette_style.h"

#include <QStyleFactory>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace {

// More contents than this means palettes that change for other reasons than the appearance;
// the oldest is then forgotten, which keeps the table small.
constexpr std::size_t kMaxPalettes = 8;

}  // namespace

StablePaletteStyle::StablePaletteStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QPalette StablePaletteStyle::stable(const QPalette& palette) const {
    auto it = std::find(seen_.begin(), seen_.end(), palette);
    if (it == seen_.end()) {
        if (seen_.size() == kMaxPalettes)
            seen_.erase(seen_.begin());
        seen_.push_back(palette);
        it = seen_.end() - 1;
    }
    QPalette result = *it;
    result.setCurrentColorGroup(palette.currentColorGroup());
    return result;
}

void StablePaletteStyle::drawComplexControl(ComplexControl control,
                                            const QStyleOptionComplex* option, QPainter* painter,
                                            const QWidget* widget) const {
    if (control == CC_ComboBox) {
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            QStyleOptionComboBox copy = *combo;
            copy.palette = stable(combo->palette);
            QProxyStyle::drawComplexControl(control, &copy, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}
