#include "app/form_style.h"

#include <QAbstractScrollArea>
#include <QFocusFrame>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "app/contrast.h"

namespace {

// Indicators and edges aim a little above the 3:1 minimum for graphical objects, so that
// rounding in the colour mix cannot take them below it.
constexpr double kMinimumContrast = 3.2;

// The focus ring's margin around the control: a gap, then the ring itself.
constexpr int kFocusMargin = 3;
constexpr int kRingGap = 1;

// More palette contents than this means palettes that change for other reasons than the
// appearance; the oldest is then forgotten, which keeps the table small.
constexpr std::size_t kMaxPalettes = 8;

// Fusion's faint line inside an entry's top edge, which makes it look sunken.
const QColor kInnerShadow(0, 0, 0, 18);

// An entry: its fill (the window colour when read-only) inside a rounded edge. The edge is
// drawn in whole device pixels, a line of round(ratio) pixels on the pixels just inside the
// entry, so that it stays crisp (and its contrast whole) at fractional scale factors; at
// scale 1 this is Fusion's geometry.
void draw_entry(const QStyleOption* option, QPainter* painter) {
    const bool focused = option->state & QStyle::State_HasFocus;
    const bool read_only = option->state & QStyle::State_ReadOnly;
    painter->save();
    const QTransform to_device = painter->deviceTransform();
    const double ratio = to_device.m11();
    const QRectF exact = to_device.mapRect(QRectF(option->rect));
    const QRectF inside(QPointF(std::ceil(exact.left()), std::ceil(exact.top())),
                        QPointF(std::floor(exact.right()), std::floor(exact.bottom())));
    // From here on the painter's coordinates are device pixels.
    painter->setWorldTransform(to_device.inverted() * painter->worldTransform());
    const double line = std::max(1.0, std::round(ratio));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(focused ? FormStyle::focus_colour(option->palette)
                                 : FormStyle::edge_colour(option->palette),
                         line));
    painter->setBrush(read_only ? option->palette.window() : option->palette.base());
    const double half = line / 2;
    painter->drawRoundedRect(inside.adjusted(half, half, -half, -half), 2 * ratio, 2 * ratio);
    painter->fillRect(
        QRectF(inside.left() + 2 * line, inside.top() + line, inside.width() - 4 * line, line),
        kInnerShadow);
    painter->restore();
}

// A stroked one-pixel line on the widget's outermost row can fall just outside its clip when
// a fractional scale factor puts that row between two device pixels; a filled strip one
// pixel wide always covers a device pixel inside.
void draw_box_edge(const QStyleOption* option, QPainter* painter) {
    const QRect r = option->rect;
    const QColor edge = FormStyle::edge_colour(option->palette);
    painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), edge);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), edge);
    painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), edge);
    painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), edge);
}

}  // namespace

FormStyle::FormStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QColor FormStyle::edge_colour(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    return standing_out(base, palette.color(QPalette::Text),
                        {base, palette.color(QPalette::Window)}, kMinimumContrast);
}

QColor FormStyle::focus_colour(const QPalette& palette) {
    return standing_out(palette.color(QPalette::Highlight), palette.color(QPalette::Text),
                        {palette.color(QPalette::Base), palette.color(QPalette::Window),
                         palette.color(QPalette::Button)},
                        kMinimumContrast);
}

void FormStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    switch (element) {
        case PE_PanelLineEdit:
            // A frameless edit (inside a spin box, say) keeps the base style's plain fill.
            if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
                frame && frame->lineWidth > 0) {
                draw_entry(option, painter);
                return;
            }
            break;
        case PE_FrameLineEdit:
            draw_entry(option, painter);
            return;
        case PE_Frame:
            if (qobject_cast<const QAbstractScrollArea*>(widget)) {
                draw_box_edge(option, painter);
                return;
            }
            break;
        default:
            break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FormStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    if (element != CE_FocusFrame) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The focus frame extends the control by its margin on every side. The ring fills that
    // margin but for a one-pixel gap next to the control, drawn in the panel's colour, which
    // sets the ring off from a control of the ring's own colour (a selected segment).
    const int margin = proxy()->pixelMetric(PM_FocusFrameHMargin, option, widget);
    const double ring = margin - kRingGap;
    const QRectF outer(option->rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    const double gap_inset = margin - kRingGap / 2.0;
    painter->setPen(QPen(option->palette.color(QPalette::Base), kRingGap));
    painter->drawRoundedRect(outer.adjusted(gap_inset, gap_inset, -gap_inset, -gap_inset), 2, 2);
    painter->setPen(QPen(focus_colour(option->palette), ring));
    const double ring_inset = ring / 2.0;
    painter->drawRoundedRect(outer.adjusted(ring_inset, ring_inset, -ring_inset, -ring_inset),
                             2 + ring, 2 + ring);
    painter->restore();
}

void FormStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    if (control == CC_ComboBox) {
        if (const auto* menu = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            QStyleOptionComboBox stable = *menu;
            stable.palette = stable_palette(menu->palette);
            QProxyStyle::drawComplexControl(control, &stable, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QPalette FormStyle::stable_palette(const QPalette& palette) const {
    auto it = std::find(palettes_.begin(), palettes_.end(), palette);
    if (it == palettes_.end()) {
        if (palettes_.size() == kMaxPalettes)
            palettes_.erase(palettes_.begin());
        palettes_.push_back(palette);
        it = palettes_.end() - 1;
    }
    QPalette stable = *it;
    stable.setCurrentColorGroup(palette.currentColorGroup());
    return stable;
}

int FormStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    // Only the focus frame's own margin: item views take their text margins from the same
    // metric.
    const bool focus_frame = option && qobject_cast<const QFocusFrame*>(option->styleObject);
    if ((metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin) && focus_frame)
        return kFocusMargin;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int FormStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
    switch (hint) {
        case SH_FocusFrame_AboveWidget:
            return 1;  // so no panel or neighbour clips the ring
        case SH_FocusFrame_Mask:
            return 0;  // the ring paints only itself
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}
