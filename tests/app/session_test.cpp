// The window reads only its icon and writes nothing. A session of edits, a unit switch and
// both appearances, run with a fresh home, fresh XDG directories, a fresh temporary directory
// and a fresh working directory, leaves every one of them empty.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/duct_app.h"
#include "app/theme.h"
#include "tests/app/gui_driver.h"

namespace fs = std::filesystem;

namespace {

// The variables that name where a desktop program keeps its files, each given its own
// empty directory; "cwd" becomes the working directory.
const char* const kPlaces[] = {
    "HOME",           "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME",
    "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "TMPDIR",         "cwd"};

using gui_test::click_segment;
using gui_test::retype;

// The user's session: edits in three entries, a switch to I-P and back, dark then light.
void run_session() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "session_test";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    theme::set_up_application();
    DuctApp window;
    window.show();
    const auto entry = [&](const char* object) {
        return gui_test::find<QLineEdit>(&window, object);
    };
    auto* units = gui_test::find<QWidget>(&window, "units");
    auto* mode = gui_test::find<QWidget>(&window, "mode_btn");
    auto* box = gui_test::find<QPlainTextEdit>(&window, "text_output");
    ASSERT_TRUE(entry("temp") && entry("first_entry") && entry("entry_w") && units && mode && box);

    const QString start = box->toPlainText();
    retype(entry("temp"), QStringLiteral("25"));
    retype(entry("first_entry"), QStringLiteral("250"));
    retype(entry("entry_w"), QStringLiteral("300"));
    EXPECT_NE(box->toPlainText(), start);
    EXPECT_FALSE(entry("entry_h")->text().isEmpty());
    click_segment(units, QStringLiteral("I-P"));
    click_segment(units, QStringLiteral("Metric"));
    click_segment(mode, QStringLiteral("Dark"));
    click_segment(mode, QStringLiteral("Light"));
    QApplication::processEvents();
    window.close();
}

// Everything below `dir`, as paths relative to it.
std::vector<std::string> contents(const fs::path& dir) {
    std::vector<std::string> found;
    for (const auto& item : fs::recursive_directory_iterator(dir))
        found.push_back(fs::relative(item.path(), dir).string());
    return found;
}

}  // namespace

TEST(Session, LeavesFreshHomeXdgTemporaryAndWorkingDirectoriesEmpty) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zervane-session.XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    for (const char* place : kPlaces) {
        fs::create_directory(root / place);
        fs::permissions(root / place, fs::perms::owner_all);  // as XDG_RUNTIME_DIR must be
        if (std::string(place) != "cwd") {
            ASSERT_EQ(setenv(place, (root / place).c_str(), 1), 0);
        }
    }
    const fs::path previous = fs::current_path();
    fs::current_path(root / "cwd");

    run_session();

    fs::current_path(previous);
    for (const char* place : kPlaces)
        EXPECT_EQ(contents(root / place), std::vector<std::string>{}) << place;
    fs::remove_all(root);
}
