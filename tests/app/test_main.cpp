#include <gtest/gtest.h>

#include <QApplication>

#include "app/theme.h"

// The window suites need a QApplication, set up as the program sets up its own. Without a
// display (and when ctest lists the tests) the offscreen platform serves; an explicit
// QT_QPA_PLATFORM still wins.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    theme::set_up_application();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
