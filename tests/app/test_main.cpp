#include <gtest/gtest.h>

#include <QApplication>

// The window suites need a QApplication. Without a display (and when ctest lists the tests)
// the offscreen platform serves; an explicit QT_QPA_PLATFORM still wins.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
