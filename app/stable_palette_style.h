// The application's style: Fusion, drawing option menus under palettes with stable cache keys.
#pragma once

#include <QPalette>
#include <QProxyStyle>

#include <vector>

// Fusion caches the pixmap of each option menu it draws under a name that includes the
// palette's cacheKey(). Qt gives every widget a palette with a fresh key whenever the
// application palette changes, so each appearance switch adds new names, and Qt 6.4's pixmap
// cache keeps every name it was ever given even after it drops the pixmap: memory grows with
// every switch. This style hands Fusion, for each palette content, always the same palette
// object, so the names repeat and the cache finds its own pixmaps again.
class StablePaletteStyle : public QProxyStyle {
    Q_OBJECT
public:
    StablePaletteStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

    // The palette with the colours of `palette` and a cache key that stays the same for
    // these colours, in `palette`'s current colour group.
    QPalette stable(const QPalette& palette) const;

private:
    // The palettes seen so far, one for each content, the most recent last; a few suffice
    // (the start-up palette and the two appearances).
    mutable std::vector<QPalette> seen_;
};
