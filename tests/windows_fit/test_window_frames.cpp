// What every dialog and top-level window of both programs asks of the window
// manager for its title bar, and that none can be resized: a modal dialog
// offers no minimise box (minimised alone, it would leave its owner blocked
// with nothing to answer on the screen) and no maximise box; the progress
// window offers no box at all, as the user cannot close it; the setup tool's
// window, the program itself, can be minimised but not maximised.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <map>
#include <string>

#include "platform/qt/program_fonts.h"
#include "setuptool/ui/protect_dialog.h"
#include "setuptool/ui/setup_main_window.h"
#include "window_cases.h"

namespace tmk::test {
namespace {

// The title bar a window asks for, in the words of its description.
struct TitleBar {
    bool dialog;    // a dialog, not a program's main window
    bool menu;      // the window menu (the "control box")
    bool minimise;  // a minimise box
    bool close;     // a close box
};

constexpr TitleBar kDialog{true, true, false, true};
constexpr TitleBar kNoBox{true, false, false, false};
constexpr TitleBar kProgram{false, true, true, true};

// By window, the start of its case's name (the batch editor in each band,
// both progress windows).
const std::map<std::string, TitleBar>& Expected() {
    static const std::map<std::string, TitleBar> table = {
        {"batch editor", kDialog},  {"radio information", kDialog}, {"port", kDialog},
        {"password", kDialog},      {"test data", kDialog},         {"language", kDialog},
        {"model", kDialog},         {"about", kDialog},             {"progress", kNoBox},
        {"setup tool", kProgram},   {"protect dialog", kDialog},
    };
    return table;
}

const TitleBar* ExpectedFor(const std::string& name) {
    for (const auto& [start, bar] : Expected())
        if (name.rfind(start, 0) == 0) return &bar;
    return nullptr;
}

// The window as it is shown: it asks for exactly the title bar of the table
// (Qt adding none of its defaults) and keeps one size.
void ExpectTitleBar(QWidget* window, const std::string& name) {
    SCOPED_TRACE(name);
    const TitleBar* bar = ExpectedFor(name);
    ASSERT_NE(bar, nullptr) << "no title bar given for this window";
    window->show();
    QApplication::processEvents();
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, bar->dialog ? Qt::Dialog : Qt::Window);
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_EQ(flags.testFlag(Qt::WindowSystemMenuHint), bar->menu);
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), bar->minimise);
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), bar->close);
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "resizable";
    EXPECT_EQ(window->size(), window->minimumSize());
}

class WindowFrames : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override { UseProgramFonts(lang() == Language::Chinese); }
    Language lang() const { return GetParam(); }
};

TEST_P(WindowFrames, EveryDialogAsksForTheTitleBarOfItsWindow) {
    for (const WindowCase& c : TMK27PWindows()) {
        if (c.child) continue;  // in the main window's work area, with the bar Qt draws
        Rig rig;
        Opened opened = c.open(rig, lang());
        ExpectTitleBar(opened.window.get(), c.name);
    }

    SetupToolRig rig;
    setuptool::SetupMainWindow main(setuptool::SetupWindowEnv{
        rig.link, rig.linkTimer, rig.waitTimer, rig.prompter, rig.ports, rig.settings, rig.dialog,
        lang() == Language::Chinese, [] { return setuptool::Today{2026, 12, 17, "2026-12-17"}; }});
    ExpectTitleBar(&main, "setup tool");
    setuptool::ProtectPassWordDialog protect(setuptool::ProtectEntry{}, lang(), PageOf(lang()));
    ExpectTitleBar(&protect, "protect dialog");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WindowFrames, ::testing::Values(Language::English, Language::Chinese),
                         [](const auto& info) { return info.param == Language::English ? "English" : "Chinese"; });

}  // namespace
}  // namespace tmk::test
