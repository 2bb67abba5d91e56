// Switching the appearance back and forth holds no new memory once every palette has been
// drawn once: the pixmaps and cache names of the first switches are found again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

#include <malloc.h>

#include "app/duct_app.h"
#include "tests/app/gui_driver.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSystemAllocator = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSystemAllocator = false;
#else
constexpr bool kSystemAllocator = true;
#endif
#else
constexpr bool kSystemAllocator = true;
#endif

// Bytes the C library's allocator has handed out and not yet taken back.
std::size_t heap_in_use() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

TEST(AppearanceSwitch, HoldsNoNewMemoryAfterTheFirstSwitches) {
    if (!kSystemAllocator)
        GTEST_SKIP() << "a sanitizer's allocator does not report to mallinfo2";
    const QPalette palette_before = QApplication::palette();
    {
        DuctApp window;
        window.show();
        auto* mode = gui_test::find<QWidget>(&window, "mode_btn");
        ASSERT_NE(mode, nullptr);
        QAbstractButton* light = gui_test::segment(mode, QStringLiteral("Light"));
        QAbstractButton* dark = gui_test::segment(mode, QStringLiteral("Dark"));
        ASSERT_NE(light, nullptr);
        ASSERT_NE(dark, nullptr);
        const auto toggle = [&](int times) {
            for (int i = 0; i < times; ++i) {
                (i % 2 == 0 ? dark : light)->click();
                QApplication::processEvents();  // paints the window in the new palette
            }
        };
        toggle(100);  // every widget drawn in both appearances, the caches warm
        const std::size_t before = heap_in_use();
        toggle(200);
        const std::size_t after = heap_in_use();
        // Each switch used to add new pixmaps and cache names: megabytes for these 200, and
        // still 2.8 kB a switch (560 kB) once the pixmap cache was full. What remains is the
        // allocator's bookkeeping, 15 to 30 kB while the live heap stays the same (heaptrack).
        EXPECT_LT(after, before + 128 * 1024) << "grew by " << (after - before) << " bytes";
    }
    QApplication::setPalette(palette_before);
}

}  // namespace
