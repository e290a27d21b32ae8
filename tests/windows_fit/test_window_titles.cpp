// Every window of both programs is at least as wide as its title needs in
// its title bar, in English and in Chinese: the dialogs, the windows and the
// message boxes as top-level windows (the window manager's bar, by the
// windows' own estimate of it), the editor windows as child windows of
// TMK27P's work area, whose bar Qt draws: there the whole title is drawn.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTableWidget>
#include <QTimer>

#include <functional>

#include "channels/ui/channel_grid_window.h"
#include "lang/messages.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/qt_prompter.h"
#include "platform/qt/title_fit.h"
#include "setuptool/setup_texts.h"
#include "setuptool/ui/protect_dialog.h"
#include "setuptool/ui/setup_main_window.h"
#include "shell/document_store.h"
#include "shell/main_view.h"
#include "shell/shell_fakes.h"
#include "shell/startup.h"
#include "shell/ui/main_window.h"
#include "window_cases.h"

namespace tmk::test {
namespace {

class WindowTitles : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override { UseProgramFonts(lang() == Language::Chinese); }
    Language lang() const { return GetParam(); }
};

std::string Measures(const QWidget* window) {
    return "\"" + window->windowTitle().toStdString() + "\" " + std::to_string(window->width()) + " wide, needs " +
           std::to_string(TitleBarWidth(window));
}

// The windows that are top-level windows in the program, shown as the
// program shows them.
TEST_P(WindowTitles, EveryDialogAndWindowIsAsWideAsItsTitleNeeds) {
    for (const WindowCase& c : TMK27PWindows()) {
        if (c.child) continue;
        Rig rig;
        Opened opened = c.open(rig, lang());
        QWidget* window = opened.window.get();
        window->show();
        QApplication::processEvents();
        EXPECT_GE(window->width(), TitleBarWidth(window)) << c.name << ": " << Measures(window);
    }

    SetupToolRig rig;
    setuptool::SetupMainWindow main(setuptool::SetupWindowEnv{
        rig.link, rig.linkTimer, rig.waitTimer, rig.prompter, rig.ports, rig.settings, rig.dialog,
        lang() == Language::Chinese, [] { return setuptool::Today{2026, 12, 17, "2026-12-17"}; }});
    main.show();
    QApplication::processEvents();
    EXPECT_GE(main.width(), TitleBarWidth(&main)) << "setup tool: " << Measures(&main);
    setuptool::ProtectPassWordDialog protect(setuptool::ProtectEntry{}, lang(), PageOf(lang()));
    protect.show();
    QApplication::processEvents();
    EXPECT_GE(protect.width(), TitleBarWidth(&protect)) << "protect dialog: " << Measures(&protect);
}

struct Message {
    std::string text;
    PromptButtons buttons;
    PromptIcon icon;
    std::string title;  // empty: the program's own
};

// The messages of TMK27P, with the buttons and the icon each is shown with
// (a failure's path stands for the ones that name one).
std::vector<Message> TMK27PMessages(Language l) {
    using namespace msg;
    const SettingsFailure failure{SettingsFault::Folder, "/home/user/.config/tmk27p"};
    return {
        {gMsgNoChannel(l), PromptButtons::OK, PromptIcon::None, {}},
        {gMsgClearAll(l), PromptButtons::OKCancel, PromptIcon::Warning, {}},
        {gMsgFileErr(l), PromptButtons::OK, PromptIcon::None, {}},
        {gMsgFileVersion(l), PromptButtons::OK, PromptIcon::None, {}},
        {gMsgOpenPortErr(l), PromptButtons::OK, PromptIcon::Critical, {}},
        {gMsgReadAsk(l), PromptButtons::OKCancel, PromptIcon::Question, {}},
        {gMsgWriteAsk(l), PromptButtons::OKCancel, PromptIcon::Question, {}},
        {gMsgSaveAsk(l), PromptButtons::YesNoCancel, PromptIcon::Warning, {}},
        {"\"new.dat\"" + gMsgOverwrite(l), PromptButtons::OKCancel, PromptIcon::Question, {}},
        {gMsgCheckLink(l), PromptButtons::OKCancel, PromptIcon::Question, {}},
        {gMsgCheckLink(l), PromptButtons::OK, PromptIcon::None, {}},
        {gMsgDataDone[1](l), PromptButtons::OK, PromptIcon::None, {}},
        {gMsgDataDone[2](l), PromptButtons::OK, PromptIcon::None, {}},
        {gMsgFreClear(l), PromptButtons::OKCancel, PromptIcon::Warning, gCapWarning(l)},
        {gMsgFreOutOfRange(l), PromptButtons::OK, PromptIcon::Warning, {}},
        {SettingsNotKeptText(l, failure), PromptButtons::OK, PromptIcon::Warning, {}},
        {"Read dec.TBL File Error!", PromptButtons::OK, PromptIcon::None, {}},
        {"此时系统信息不可用", PromptButtons::OK, PromptIcon::None, {}},
    };
}

// The messages of the setup tool, each under the setup tool's title.
std::vector<Message> SetupToolMessages(Language l) {
    using namespace setuptool::msg;
    const std::string title = setuptool::kTitle;
    return {
        {kCannotOpenPort, PromptButtons::OK, PromptIcon::Critical, title},
        {kNoComPort, PromptButtons::OK, PromptIcon::None, title},
        {kCommError, PromptButtons::OK, PromptIcon::None, title},
        {kReadComplete, PromptButtons::OK, PromptIcon::None, title},
        {kWriteComplete, PromptButtons::OK, PromptIcon::None, title},
        {kModelTypeError(l), PromptButtons::OK, PromptIcon::None, title},
        {msgFreDiffer(l), PromptButtons::OKCancel, PromptIcon::Warning, title},
        {gMsgAnswerErr(l), PromptButtons::OK, PromptIcon::None, title},
        {kUnknownSystem, PromptButtons::OK, PromptIcon::None, title},
    };
}

// Shows the message as the program shows it and measures its box while it
// is open; then answers it.
void ExpectWideEnough(QtPrompter& prompter, const Message& m) {
    std::string measured;
    bool wide = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        measured = Measures(box);
        wide = box->width() >= TitleBarWidth(box);
        box->buttons().front()->click();
    });
    prompter.ask(m.text, m.buttons, m.icon, m.title);
    EXPECT_TRUE(wide) << m.text << ": " << measured;
}

TEST_P(WindowTitles, EveryMessageBoxIsAsWideAsItsTitleNeeds) {
    QtPrompter tmk27p("TMK27P");
    for (const Message& m : TMK27PMessages(lang())) ExpectWideEnough(tmk27p, m);
    QtPrompter setupTool(setuptool::kTitle);
    for (const Message& m : SetupToolMessages(lang())) ExpectWideEnough(setupTool, m);
}

// A child window draws its whole title: the label area the style gives its
// bar, less the 14 pixels the Fusion style keeps around the title, holds the
// title in the bar's font (as Qt elides it); "" when it does.
std::string CutTitle(const QMdiSubWindow* child) {
    QStyleOptionTitleBar option;
    option.initFrom(child);
    option.titleBarFlags = child->windowFlags();
    option.titleBarState = child->windowState();
    option.subControls = QStyle::SC_All;
    const QStyle* style = child->style();
    option.rect = QRect(0, 0, child->width(), style->pixelMetric(QStyle::PM_TitleBarHeight, &option, child));
    const int label = style->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, child).width();
    const QString title = child->windowTitle();
    const QString shown = QFontMetrics(child->font()).elidedText(title, Qt::ElideRight, label - 14);
    if (shown == title) return {};
    return "\"" + title.toStdString() + "\" shows as \"" + shown.toStdString() + "\" at " +
           std::to_string(child->width());
}

// Every editor window in the main window's work area, after the work area
// arranged them; the channel grid also after moving to another row, which
// changes its title.
TEST_P(WindowTitles, EveryChildWindowShowsItsWholeTitle) {
    Rig rig;
    FakeFileDialogs dialogs;
    MemorySettingsStore store;
    ProgramDocumentStore documents(rig.folders);
    StartupEnv env{rig.folders, rig.prompter, lang() == Language::Chinese, [](int) { return true; }, [] { return 1; }};
    StartBeforeMainWindow(rig.state, env, documents);
    rig.state.setLanguage(lang());
    MainWindow main(rig.state, rig.prompter, dialogs, store, documents);
    std::vector<Opened> opened;
    std::vector<std::string> names;
    for (const WindowCase& c : TMK27PWindows()) {
        if (!c.child) continue;
        names.push_back(c.name);
        main.registerChildForm(c.name, [&opened, &rig, c, this](MainWindow&) -> QWidget* {
            opened.push_back(c.open(rig, lang()));
            return opened.back().window.release();
        });
    }
    main.registerChildForm(kFrmCommChInfo, [&rig](MainWindow& m) -> QWidget* {
        ChannelGridWindow::Hooks hooks;
        hooks.onLoad = [&m] { m.LoadTree(); };
        return new ChannelGridWindow(rig.state.doc, rig.state.gLanguage, false, rig.prompter, hooks);
    });
    main.load();
    main.resize(1400, 1000);
    main.show();
    for (const std::string& name : names) ASSERT_NE(main.ShowChildForm(name), nullptr) << name;
    QApplication::processEvents();

    const auto expectWholeTitles = [&main](const char* when) {
        for (QMdiSubWindow* child : main.mdiArea()->subWindowList())
            EXPECT_EQ(CutTitle(child), "") << when << ": " << child->widget()->objectName().toStdString();
    };
    expectWholeTitles("opened");
    auto* grid = dynamic_cast<ChannelGridWindow*>(main.findChildForm(kFrmCommChInfo));
    ASSERT_NE(grid, nullptr);
    const QString before = grid->windowTitle();
    grid->grid()->setCurrentCell(grid->grid()->rowCount() - 1, 1);
    QApplication::processEvents();
    ASSERT_NE(grid->windowTitle(), before);
    main.mdiArea()->cascadeSubWindows();
    QApplication::processEvents();
    expectWholeTitles("moved and arranged");
}

// The rule on small windows built here: a dialog grows by a row of its
// layout that takes no height (or, without a layout to add a row to, grows
// itself), and again when its title grows; a window of fixed size stays
// fixed.
TEST(TitleFit, ATopLevelWindowGrowsToItsTitleAndNoHigher) {
    const QString shortTitle = "T";
    const QString longTitle = "A title far longer than anything this window holds";
    const QString longerTitle = longTitle + ", and then some more words";
    using Build = std::function<void(QDialog&)>;
    const struct {
        const char* name;
        Build build;
    } cases[] = {
        {"rows", [](QDialog& d) { (new QVBoxLayout(&d))->addWidget(new QPushButton("OK")); }},
        {"grid", [](QDialog& d) {
             auto* grid = new QGridLayout(&d);
             grid->addWidget(new QLabel("Label"), 0, 0);
             grid->addWidget(new QPushButton("OK"), 0, 1);
         }},
        {"row", [](QDialog& d) {
             auto* row = new QHBoxLayout(&d);
             row->addWidget(new QLabel("Label"));
             row->addWidget(new QPushButton("OK"));
         }},
        {"explicit minimum", [](QDialog& d) {
             (new QVBoxLayout(&d))->addWidget(new QPushButton("OK"));
             d.setMinimumWidth(60);
         }},
        {"fixed, no layout", [](QDialog& d) {
             d.setFixedSize(80, 40);
             new QPushButton("OK", &d);
         }},
        {"no layout", [](QDialog& d) {
             d.resize(80, 40);
             new QPushButton("OK", &d);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog narrow;
        c.build(narrow);
        narrow.setWindowTitle(shortTitle);
        FitTitle(&narrow);
        narrow.show();
        QApplication::processEvents();

        QDialog dialog;
        c.build(dialog);
        dialog.setWindowTitle(longTitle);
        FitTitle(&dialog);
        dialog.show();
        QApplication::processEvents();
        EXPECT_GT(TitleBarWidth(&dialog), narrow.width());
        EXPECT_GE(dialog.width(), TitleBarWidth(&dialog));
        EXPECT_EQ(dialog.height(), narrow.height());
        EXPECT_EQ(dialog.minimumWidth() == dialog.maximumWidth(), narrow.minimumWidth() == narrow.maximumWidth());

        dialog.setWindowTitle(longerTitle);
        QApplication::processEvents();
        EXPECT_GE(dialog.width(), TitleBarWidth(&dialog));
        EXPECT_EQ(dialog.height(), narrow.height());
    }
}

TEST(TitleFit, AMessageBoxGrowsToItsTitleAndNoHigher) {
    QMessageBox narrow(QMessageBox::NoIcon, "T", "OK.", QMessageBox::Ok);
    FitTitle(&narrow);
    narrow.show();
    QApplication::processEvents();
    QMessageBox box(QMessageBox::NoIcon, "A title far longer than the message", "OK.", QMessageBox::Ok);
    FitTitle(&box);
    box.show();
    QApplication::processEvents();
    EXPECT_GT(TitleBarWidth(&box), narrow.width());
    EXPECT_GE(box.width(), TitleBarWidth(&box));
    EXPECT_EQ(box.height(), narrow.height());
}

// A child window of a work area: the widget it shows grows, so that the
// window keeps its width when the work area arranges its windows, and grows
// again when the title grows.
TEST(TitleFit, AChildWindowGrowsToShowItsWholeTitle) {
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    for (bool fixed : {true, false}) {
        SCOPED_TRACE(fixed ? "fixed" : "resizable");
        auto* form = new QWidget;
        if (fixed) form->setFixedSize(100, 60);
        else form->resize(100, 60);
        form->setWindowTitle("A title far longer than this window");
        FitTitle(form);
        QMdiSubWindow* child = area.addSubWindow(form);
        form->show();
        QApplication::processEvents();
        EXPECT_EQ(CutTitle(child), "");
        EXPECT_GT(form->width(), 100);
        area.cascadeSubWindows();
        QApplication::processEvents();
        EXPECT_EQ(CutTitle(child), "");
        form->setWindowTitle("A title far longer than this window, and then some more words");
        QApplication::processEvents();
        EXPECT_EQ(CutTitle(child), "");
        EXPECT_EQ(form->minimumWidth() == form->maximumWidth(), fixed);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WindowTitles, ::testing::Values(Language::English, Language::Chinese),
                         [](const auto& info) { return info.param == Language::English ? "English" : "Chinese"; });

}  // namespace
}  // namespace tmk::test
