// Frames drawn whole at the scale factor this process runs under: ctest runs these tests
// once as they are and once each under QT_SCALE_FACTOR 1.25, 1.5 and 2, where a one-pixel
// line can fall between device pixels, and outside the widget that draws it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/duct_app.h"
#include "app/form_style.h"
#include "tests/app/form_probe.h"
#include "tests/app/gui_driver.h"

namespace {

int difference(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

enum class Side { Left, Right, Top, Bottom };

// Whether the edge of `widget` on `side` shows its line of colour `line`: at the middle of
// that side, one of the device pixels that cover the widget's outermost logical pixel is at
// least half as far from the fill, two pixels further in, as `line` is.
::testing::AssertionResult edge_drawn(const QImage& image, const QWidget* window,
                                      const QWidget* widget, Side side, const QColor& line) {
    const double ratio = image.devicePixelRatio();
    const double w = widget->width(), h = widget->height();
    const QPointF origin = QPointF(widget->mapTo(window, QPoint(0, 0))) * ratio;
    QPointF edge, inward;
    switch (side) {
        case Side::Left:
            edge = {0, h / 2};
            inward = {1, 0};
            break;
        case Side::Right:
            edge = {w, h / 2};
            inward = {-1, 0};
            break;
        case Side::Top:
            edge = {w / 2, 0};
            inward = {0, 1};
            break;
        case Side::Bottom:
            edge = {w / 2, h};
            inward = {0, -1};
            break;
    }
    const auto pixel = [&](QPointF local) {
        const QPointF at = origin + local * ratio;
        return image.pixelColor(static_cast<int>(std::floor(at.x())),
                                static_cast<int>(std::floor(at.y())));
    };
    const QColor fill = pixel(edge + inward * 2.5);
    int strongest = 0;
    for (double depth = 0; depth <= 1.25; depth += 0.25 / ratio)
        strongest = std::max(strongest, difference(pixel(edge + inward * depth), fill));
    const int wanted = (difference(line, fill) + 1) / 2;
    if (wanted > 0 && strongest >= wanted)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "edge colour " << line.name().toStdString() << ", fill " << fill.name().toStdString()
           << ": the strongest pixel differs by " << strongest << ", wanted " << wanted;
}

class WholeFrames : public ::testing::TestWithParam<const char*> {
protected:
    WholeFrames() {
        gui_test::segment(gui_test::find<QWidget>(&app, "mode_btn"), GetParam())->click();
        app.show();
    }
    ~WholeFrames() override { QApplication::setPalette(palette_before); }

    QPalette palette_before = QApplication::palette();
    DuctApp app;
};

TEST_P(WholeFrames, EveryFrameAndBorderIsDrawnOnEverySide) {
    const QByteArray requested = qgetenv("QT_SCALE_FACTOR");
    const QImage image = form_probe::snapshot(&app);
    if (!requested.isEmpty()) {
        ASSERT_DOUBLE_EQ(image.devicePixelRatio(), requested.toDouble());
    }
    const QPalette palette = QApplication::palette();
    const QColor edge = FormStyle::edge_colour(palette);
    const std::vector<Side> all = {Side::Left, Side::Right, Side::Top, Side::Bottom};

    struct Framed {
        const char* name;
        QColor line;
    };
    const std::vector<Framed> framed = {
        {"header", palette.color(QPalette::Midlight)},
        {"upper", palette.color(QPalette::Midlight)},
        {"main", palette.color(QPalette::Midlight)},
        {"frame_bottom", palette.color(QPalette::Midlight)},
        {"frame_text", palette.color(QPalette::Midlight)},
        {"text_output", edge},
        {"temp", edge},
        {"entry_roughness", edge},
        {"first_entry", edge},
        {"second_entry", edge},
        {"entry_w", edge},
        {"entry_h", edge},
        // Fusion outlines its buttons in the window colour darkened by 40 %.
        {"combo", palette.color(QPalette::Window).darker(140)},
        {"combo1", palette.color(QPalette::Window).darker(140)},
        {"combo2", palette.color(QPalette::Window).darker(140)},
    };
    for (const Framed& f : framed) {
        const QWidget* widget = app.findChild<QWidget*>(f.name);
        ASSERT_NE(widget, nullptr) << f.name;
        for (Side side : all)
            EXPECT_TRUE(edge_drawn(image, &app, widget, side, f.line))
                << f.name << " side " << static_cast<int>(side);
    }
    // The selectors' segments that are not selected have a border of their own on the three
    // sides that face away from the other segment.
    for (const auto& [selector, text] :
         {std::pair{"mode_btn", GetParam() == std::string("Light") ? "Dark" : "Light"},
          std::pair{"units", "I-P"}}) {
        const QWidget* segment = gui_test::segment(app.findChild<QWidget*>(selector), text);
        const Side outer = text == std::string("Light") ? Side::Left : Side::Right;
        for (Side side : {outer, Side::Top, Side::Bottom})
            EXPECT_TRUE(edge_drawn(image, &app, segment, side, palette.color(QPalette::Mid)))
                << selector << " " << text << " side " << static_cast<int>(side);
    }
}

INSTANTIATE_TEST_SUITE_P(Appearances, WholeFrames, ::testing::Values("Light", "Dark"),
                         [](const ::testing::TestParamInfo<const char*>& row) {
                             return std::string(row.param);
                         });

}  // namespace
