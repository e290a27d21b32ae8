// The language, model and band, and About dialogs, opened from the main
// window's menus and answered as a user would.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "event_wait.h"
#include "main_window_fixture.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_translations.h"
#include "program_icon.h"
#include "splitter_drag.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "support/when_modal.h"

namespace tmk::test {
namespace {

std::vector<std::string> Items(QComboBox* c) {
    std::vector<std::string> items;
    for (int i = 0; i < c->count(); ++i) items.push_back(c->itemText(i).toStdString());
    return items;
}

std::string Text(QWidget* dlg, const char* name) {
    if (auto* l = dlg->findChild<QLabel*>(name)) return l->text().toStdString();
    if (auto* b = dlg->findChild<QPushButton*>(name)) return b->text().toStdString();
    ADD_FAILURE() << name;
    return {};
}

void Choose(QWidget* dlg, const char* combo, const char* text) {
    auto* c = dlg->findChild<QComboBox*>(combo);
    c->setCurrentIndex(c->findText(QString::fromUtf8(text)));
}

void Click(QWidget* dlg, const char* button) { dlg->findChild<QPushButton*>(button)->click(); }

using DialogsTest = MainWindowTest;

TEST_F(DialogsTest, LanguageDialogAfterChineseStartSwitchesToEnglishAndBack) {
    start(Language::Chinese);
    window->show();
    const int grids = gridOpens;
    WhenModal([](QWidget* dlg) {
        EXPECT_EQ(dlg->objectName(), "FrmSetLanguage");
        EXPECT_EQ(dlg->windowTitle().toStdString(), "语言设置");
        EXPECT_EQ(Text(dlg, "Label1"), "语言选择");
        EXPECT_EQ(Text(dlg, "Command1"), "确定(&O)");
        EXPECT_EQ(Text(dlg, "Command2"), "取消(&C)");
        auto* combo = dlg->findChild<QComboBox*>("Combo1");
        EXPECT_EQ(Items(combo), (std::vector<std::string>{"英语", "中文"}));
        EXPECT_EQ(combo->currentText().toStdString(), "中文");
        Choose(dlg, "Combo1", "英语");
        Click(dlg, "Command1");
    });
    trigger("mnuLanguage");
    EXPECT_EQ(state.gLanguage, Language::English);
    EXPECT_EQ(state.gShowLanguage, Language::English);
    EXPECT_EQ(state.gLanguageFile, "english.ini");
    EXPECT_EQ(window->action(MenuItem::mnuFile)->text().toStdString(), "&File");
    EXPECT_EQ(window->findChild<QAction*>(QString::fromUtf8("保存"))->toolTip().toStdString(), "&Save");
    EXPECT_EQ(window->windowTitle().toStdString(),
              "TMK27P[TMK27P:476 - 477.995 MHz][File Name:new.dat]");
    EXPECT_EQ(window->findChild<QLabel*>("Panel3")->text().toStdString(), "COM3");
    auto* root = window->findChild<QTreeWidget*>("TreeView1")->topLevelItem(0);
    EXPECT_EQ(root->child(root->childCount() - 1)->text(0).toStdString(), "Local Message");
    EXPECT_EQ(gridOpens, grids + 1);  // editor windows closed, the grid reopened
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 1);
    // A message box after the switch speaks English.
    prompter.answers = {PromptAnswer::Cancel};
    trigger("mnuFileNew");
    EXPECT_EQ(prompter.log.back().text, "All data will be cleared.");

    WhenModal([](QWidget* dlg) {
        EXPECT_EQ(dlg->windowTitle().toStdString(), "Set Language");
        auto* combo = dlg->findChild<QComboBox*>("Combo1");
        EXPECT_EQ(Items(combo), (std::vector<std::string>{"English", "Chinese"}));
        EXPECT_EQ(combo->currentText().toStdString(), "English");
        Choose(dlg, "Combo1", "Chinese");
        Click(dlg, "Command1");
    });
    trigger("mnuLanguage");
    EXPECT_EQ(state.gLanguage, Language::Chinese);
    EXPECT_EQ(state.gLanguageFile, "chinese.ini");
    EXPECT_EQ(window->action(MenuItem::mnuFile)->text().toStdString(), "文件&F");
    EXPECT_EQ(window->findChild<QLabel*>("Panel3")->text().toStdString(), "通信口3");
    EXPECT_EQ(gridOpens, grids + 2);
}

// The tree's captions that the panel cuts.
std::vector<std::string> CutNodes(MainWindow& w) {
    auto* tree = w.findChild<QTreeWidget*>("TreeView1");
    std::vector<std::string> cut;
    for (QTreeWidgetItem* node = tree->topLevelItem(0); node; node = tree->itemBelow(node))
        if (tree->visualItemRect(node).left() + tree->fontMetrics().horizontalAdvance(node->text(0)) >
            tree->viewport()->width())
            cut.push_back(node->text(0).toStdString());
    return cut;
}

// Switches the language with the language dialog, choosing `name`.
void SwitchLanguage(MainWindow& w, const char* name) {
    WhenModal([name](QWidget* dlg) {
        Choose(dlg, "Combo1", name);
        Click(dlg, "Command1");
    });
    w.action(MenuItem::mnuLanguage)->trigger();
}

// The panel grows for the tree it shows after a language switch as it does
// at start (factory mode, whose English node "Test Data Information" needs
// more room than any Chinese one; once in a band whose Chinese DTMF node is
// long too). A width the user set with the splitter is kept while the
// captions fit in it, and while the tree stays the same; a panel hidden
// during the switch is fitted when it is shown again.
TEST_F(DialogsTest, TreePanelFitsTheTreeAfterALanguageSwitch) {
    state.doc.gTestMode = true;
    for (const char* band : {"476 - 477.995 MHz", "400 - 480 MHz"}) {
        SCOPED_TRACE(band);
        state.doc.gBandStr = band;
        start(Language::Chinese);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        auto* panel = window->findChild<QWidget*>("Picture1");
        auto* splitter = window->findChild<QSplitter*>("CommandMove");
        const auto dragTo = [&](int width) {
            DragSplitter(splitter, width - panel->width());
            ASSERT_EQ(panel->width(), width);
        };
        EXPECT_EQ(CutNodes(*window), std::vector<std::string>{});
        const int chineseWidth = panel->width();
        SwitchLanguage(*window, "英语");
        EXPECT_EQ(CutNodes(*window), std::vector<std::string>{});
        const int englishWidth = panel->width();
        ASSERT_GT(englishWidth, chineseWidth);
        // The user's width, in which the Chinese captions fit, stays.
        dragTo(chineseWidth);
        SwitchLanguage(*window, "Chinese");
        EXPECT_EQ(CutNodes(*window), std::vector<std::string>{});
        EXPECT_EQ(panel->width(), chineseWidth);
        // Narrower than the captions: the user's choice while the tree stays.
        dragTo(chineseWidth - 30);
        window->LoadTree();
        trigger("mnuFileNew");
        EXPECT_EQ(panel->width(), chineseWidth - 30);
        SwitchLanguage(*window, "英语");
        EXPECT_EQ(CutNodes(*window), std::vector<std::string>{});
        EXPECT_EQ(panel->width(), englishWidth);
        // Hidden during the switch, fitted when shown.
        SwitchLanguage(*window, "Chinese");
        dragTo(chineseWidth);
        window->findChild<QToolButton*>("Toolbar1")->click();
        SwitchLanguage(*window, "英语");
        trigger("mnuTreeView");
        ASSERT_TRUE(panel->isVisible());
        EXPECT_EQ(CutNodes(*window), std::vector<std::string>{});
        window.reset();
    }
}

TEST_F(DialogsTest, LanguageDialogKeepsWindowsWithoutAChange) {
    struct Case {
        Language start;
        const char* button;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {Language::English, "Command1", {"English"}},
        {Language::Chinese, "Command1", {"英语", "中文"}},
        {Language::Chinese, "Command2", {"英语", "中文"}},
    };
    for (const Case& c : cases) {
        start(c.start);
        window->show();
        const int grids = gridOpens;
        const std::vector<std::string> expected = c.items;
        const char* button = c.button;
        WhenModal([expected, button](QWidget* dlg) {
            EXPECT_EQ(Items(dlg->findChild<QComboBox*>("Combo1")), expected);
            Click(dlg, button);
        });
        trigger("mnuLanguage");
        EXPECT_EQ(state.gLanguage, c.start);
        EXPECT_EQ(gridOpens, grids);
        EXPECT_EQ(window->mdiArea()->subWindowList().size(), 1);
        window.reset();
    }
}

TEST_F(DialogsTest, ModelInfoSameBandClosesWithoutQuestion) {
    start(Language::English);
    window->show();
    const int built = documents.newData;
    WhenModal([](QWidget* dlg) {
        EXPECT_EQ(dlg->windowTitle().toStdString(), "Model Information");
        EXPECT_EQ(Text(dlg, "Label1_0"), "Model");
        EXPECT_EQ(Text(dlg, "Label1_1"), "Frequency");
        EXPECT_EQ(Text(dlg, "Command1"), "&OK");
        EXPECT_EQ(Text(dlg, "Command2"), "&Cancel");
        EXPECT_EQ(Items(dlg->findChild<QComboBox*>("Combo1")), std::vector<std::string>{"TMK27P"});
        auto* bands = dlg->findChild<QComboBox*>("Combo2");
        EXPECT_EQ(Items(bands), (std::vector<std::string>{"400 - 480 MHz", "476 - 477.995 MHz"}));
        EXPECT_EQ(bands->currentText().toStdString(), "476 - 477.995 MHz");
        Click(dlg, "Command1");
    });
    trigger("mnuModelInfo");
    EXPECT_TRUE(prompter.log.empty());
    EXPECT_EQ(documents.newData, built);
    // The editor windows were closed for the dialog and stay closed.
    EXPECT_TRUE(window->mdiArea()->subWindowList().isEmpty());
}

TEST_F(DialogsTest, ModelInfoBandChangeWarnsAndBuildsANewDocument) {
    const struct {
        Language lang;
        const char* question;
        const char* title;
    } cases[] = {
        {Language::English, "Frequency data will be cleared.", "Warning"},
        {Language::Chinese, "频率数据将被清除。", "警告"},
    };
    for (const auto& c : cases) {
        state.doc.gBandStr = "476 - 477.995 MHz";
        prompter.log.clear();
        start(c.lang);
        window->show();
        const int built = documents.newData;
        auto choose400 = [](QWidget* dlg) {
            Choose(dlg, "Combo2", "400 - 480 MHz");
            Click(dlg, "Command1");
        };
        prompter.answers = {PromptAnswer::Cancel};
        WhenModal(choose400);
        trigger("mnuModelInfo");
        ASSERT_EQ(prompter.log.size(), 1u);
        EXPECT_EQ(prompter.log[0].text, c.question);
        EXPECT_EQ(prompter.log[0].title, c.title);
        EXPECT_EQ(prompter.log[0].buttons, PromptButtons::OKCancel);
        EXPECT_EQ(prompter.log[0].icon, PromptIcon::Warning);
        EXPECT_EQ(state.doc.gBandStr, "476 - 477.995 MHz");
        EXPECT_EQ(documents.newData, built);

        prompter.answers = {PromptAnswer::OK};
        WhenModal(choose400);
        trigger("mnuModelInfo");
        EXPECT_EQ(state.doc.gBandStr, "400 - 480 MHz");
        EXPECT_EQ(state.doc.gRadioData.Model.BandIndex, 2);
        EXPECT_EQ(state.doc.gRadioData.Model.ModelCode.raw(), "RN572");
        EXPECT_DOUBLE_EQ(state.doc.gBandLow, 400);
        EXPECT_DOUBLE_EQ(state.doc.gBandHigh, 480);
        EXPECT_EQ(documents.newData, built + 1);
        EXPECT_TRUE(window->action(MenuItem::mnuDTMF)->isVisible());
        auto* root = window->findChild<QTreeWidget*>("TreeView1")->topLevelItem(0);
        EXPECT_EQ(root->child(4)->data(0, Qt::UserRole).toString().toStdString(), "N5");
        EXPECT_EQ(window->mdiArea()->subWindowList().size(), 1);  // the grid on the new document
        window.reset();
    }
}

TEST_F(DialogsTest, ModelInfoWithABandFromAFileOffersTheFirstBand) {
    start(Language::English);
    state.doc.gBandStr = "136 - 174 MHz";
    prompter.answers = {PromptAnswer::Cancel};
    WhenModal([](QWidget* dlg) {
        EXPECT_EQ(dlg->findChild<QComboBox*>("Combo2")->currentText().toStdString(), "400 - 480 MHz");
        Click(dlg, "Command1");
    });
    trigger("mnuModelInfo");
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Frequency data will be cleared."});
}

// Each program carries its own icon, built in, at both sizes.
TEST(ProgramIcons, EachProgramHasItsOwnAtBothSizes) {
    App();
    const QIcon main = ProgramIcon("tmk27p"), setup = ProgramIcon("tmk27pseto");
    for (const QIcon& icon : {main, setup}) {
        EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{48, 48}, {256, 256}}));
        EXPECT_FALSE(icon.pixmap(48, 48).toImage().isNull());
    }
    EXPECT_NE(main.pixmap(48, 48).toImage(), setup.pixmap(48, 48).toImage());
}

TEST_F(DialogsTest, AboutWindowOfEachLanguage) {
    QApplication::setWindowIcon(ProgramIcon("tmk27p"));
    start(Language::English);
    WhenModal([](QWidget* dlg) {
        EXPECT_EQ(dlg->objectName(), "FrmAbout2");
        const QPixmap shown = dlg->findChild<QLabel*>("picIcon")->pixmap();
        EXPECT_EQ(shown.toImage(), ProgramIcon("tmk27p").pixmap(32, 32).toImage());  // the program's icon
        EXPECT_EQ(dlg->windowTitle().toStdString(), "About TMK27P");
        EXPECT_EQ(Text(dlg, "lblTitle"), "TMK27P");
        EXPECT_EQ(Text(dlg, "lblVersion"), "Version 3.0.1");
        EXPECT_EQ(Text(dlg, "lblDescription"), "TMK27P RADIO PROGRAMMING SOFTWARE");
        EXPECT_EQ(Text(dlg, "Label1"), "FOR TMK27P");
        EXPECT_EQ(Text(dlg, "cmdOK"), "&OK");
        EXPECT_EQ(dlg->findChild<QPushButton*>("cmdSysInfo"), nullptr);
        Click(dlg, "cmdOK");
    });
    window->findChild<QAction*>("About")->trigger();
    window.reset();

    start(Language::Chinese);
    WhenModal([this](QWidget* dlg) {
        EXPECT_EQ(dlg->objectName(), "frmAbout");
        EXPECT_EQ(dlg->windowTitle().toStdString(), "关于 TMK27P");
        EXPECT_EQ(Text(dlg, "lblVersion"), "版本 3.0.1");
        EXPECT_EQ(Text(dlg, "lblDescription"), "TMK27P 对讲机编程软件 ");
        EXPECT_EQ(Text(dlg, "Label1"), "用于 TMK27P 机型");
        EXPECT_EQ(Text(dlg, "cmdOK"), "确定(&O)");
        EXPECT_EQ(Text(dlg, "cmdSysInfo"), "系统信息(&S)...");
        Click(dlg, "cmdSysInfo");
        EXPECT_EQ(prompter.texts(), std::vector<std::string>{"此时系统信息不可用"});
        EXPECT_EQ(prompter.log[0].buttons, PromptButtons::OK);
        EXPECT_TRUE(dlg->isVisible());
        Click(dlg, "cmdOK");
    });
    trigger("mnuHelpAbout");
}


// The file dialogs are Qt's own, with an icon provider that judges a file by
// its name and kind, never by reading it (a special file in /proc or a named
// pipe would block the read for good); and a file that was chosen but could
// not be saved does not move where the next dialog starts.
TEST(FileDialogs, NeverReadFilesAndStartWhereTheLastGoodFileWas) {
    App();
    TempFolder dir;
    const std::string picture = dir.write("picture", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, '\0'));
    const QFileInfo info(QString::fromStdString(picture));
    EXPECT_EQ(QFileIconProvider().type(info), "PNG image");  // what reading the content finds
    NameOnlyIconProvider icons;
    EXPECT_NE(icons.type(info), "PNG image");
    EXPECT_FALSE(icons.icon(info).isNull());

    const std::string good = dir.write("good/a.dat", "x");
    const std::string failed = dir / "failed/b.dat";
    std::filesystem::create_directories(dir / "failed");
    QtFileDialogs dialogs;
    dialogs.remember(good);
    WhenModal([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        d->selectFile(QString::fromStdString(failed));
        static_cast<QDialog*>(d)->accept();  // the dialog's own Save button
    });
    EXPECT_EQ(dialogs.saveFile("b.dat", {"Data File (*.dat)", "*.dat"}, ReplaceQuestion::None()), failed);
    // The save of b.dat failed, so nobody remembers it.
    QString startFolder;
    bool ownDialog = false;
    WhenModal([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        startFolder = d->directory().absolutePath();
        ownDialog = d->testOption(QFileDialog::DontUseNativeDialog) &&
                    dynamic_cast<NameOnlyIconProvider*>(d->iconProvider()) != nullptr;
        d->reject();
    });
    EXPECT_FALSE(dialogs.openFile({"Data File (*.dat)", "*.dat"}));
    EXPECT_EQ(startFolder.toStdString(), std::filesystem::path(good).parent_path().string());
    EXPECT_TRUE(ownDialog);
}

// The type column of the Open and Save As dialogs names every row in the
// language the dialog is shown in: a folder and a drive by Qt's own
// translated names, a file by the file-type database's name in the locale's
// language; a special file (a pipe, which the dialogs do not list) by the
// program's own name in both languages.
TEST(FileDialogs, TypeNamesAreInTheLanguageOfTheDialog) {
    App();
    TempFolder dir;
    std::filesystem::create_directories(dir / "sub");
    dir.write("a.dat", "x");
    ASSERT_EQ(::mkfifo((dir / "pipe.dat").c_str(), 0600), 0);
    const QFileInfo pipe(QString::fromStdString(dir / "pipe.dat"));
    const QFileInfo text(QString::fromStdString(dir.write("notes.txt", "text")));
    const struct {
        const char* locale;
        const char* filter;
        const char* folder;
        const char* data;  // a.dat: a type the database does not know
        const char* drive;
        const char* pipe;
        const char* plainText;  // a word of the name of text/plain
    } cases[] = {
        {"en_US", "Data File (*.dat)", "Folder", "unknown", "Drive", "Special file", "text"},
        {"zh_CN", "数据文件 (*.dat)", "文件夹", "未知", "驱动器", "特殊文件", "文本"},
    };
    const QLocale before;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // A run in this language.
        const bool chinese = std::string(c.locale) == "zh_CN";
        UseQtLanguage(chinese);
        const NameOnlyIconProvider icons;
        EXPECT_EQ(icons.type(QFileInfo("/")).toStdString(), c.drive);
        EXPECT_EQ(icons.type(pipe).toStdString(), c.pipe);
        EXPECT_NE(icons.type(text).toStdString().find(c.plainText), std::string::npos) << icons.type(text).toStdString();
        const std::map<std::string, std::string> expected = {{"sub", c.folder}, {"a.dat", c.data}};
        for (const bool save : {false, true}) {
            SCOPED_TRACE(save ? "Save As" : "Open");
            std::map<std::string, std::string> shown;
            WhenModal([&](QWidget* w) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                ASSERT_NE(dialog, nullptr);
                auto* model = dialog->findChild<QFileSystemModel*>();
                ASSERT_NE(model, nullptr);
                // The rows and their types arrive from Qt's file-information
                // thread: asleep until the next comes.
                RunEventsUntil(
                    [&] {
                        const QModelIndex folder = model->index(QString::fromStdString(dir.path()));
                        for (int row = 0; row < model->rowCount(folder); ++row) {
                            const QModelIndex i = model->index(row, 0, folder);
                            if (!model->type(i).isEmpty())
                                shown[model->fileName(i).toStdString()] = model->type(i).toStdString();
                        }
                        return shown.size() >= expected.size();
                    },
                    30000);
                dialog->reject();
            });
            QtFileDialogs dialogs;
            dialogs.remember(dir / "a.dat");
            const FileFilter filter{c.filter, "*.dat"};
            if (save)
                dialogs.saveFile("a.dat", filter, ReplaceQuestion::None());
            else
                dialogs.openFile(filter);
            EXPECT_EQ(shown, expected);
        }
    }
    UseQtLanguage(false);
    QLocale::setDefault(before);
}

using Answers = std::shared_ptr<std::deque<QMessageBox::StandardButton>>;

// Types `name` in the Save dialog and presses Save; a question before a
// replacement is answered with the next of `answers` (its text goes to
// `asked`, its Yes caption to `yes`); after No the name is typed and Save
// pressed again, or, with no answer left, the dialog is cancelled.
void PressSave(QFileDialog* dialog, const QString& name, const Answers& answers, std::vector<QString>* asked,
               QString* yes) {
    // A question comes from inside the press of Save.
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        asked->push_back(box->text());
        *yes = box->button(QMessageBox::Yes)->text();
        const auto answer = answers->empty() ? QMessageBox::No : answers->front();
        if (!answers->empty()) answers->pop_front();
        if (answer == QMessageBox::No)
            QTimer::singleShot(0, [=] {
                if (answers->empty())
                    dialog->reject();
                else
                    PressSave(dialog, name, answers, asked, yes);
            });
        box->button(answer)->click();
    });
    dialog->selectFile(name);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
}

// Plays the user at the next Save dialog, as PressSave says.
void PlaySaveDialog(const QString& name, const Answers& answers, std::vector<QString>* asked, QString* yes) {
    WhenModal([=](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        PressSave(dialog, name, answers, asked, yes);
    });
}

// Save As's dialog asks before it replaces an existing file the rule asks
// about, with Qt's own question in the language the dialog speaks (the
// program's: Chinese shows it in Chinese); No keeps the dialog open
// for another choice. The excepted file (the document's own) and a new name
// are taken without a question, exactly as typed, with no suffix added.
TEST(FileDialogs, SaveAsksBeforeReplacingAnotherFile) {
    App();
    TempFolder dir;
    const std::string own = dir.write("own.dat", "own"), other = dir.write("other.dat", "other");
    using B = QMessageBox::StandardButton;
    const struct {
        const char* name;
        std::string chosen;
        ReplaceQuestion question;
        std::vector<B> answers;
        bool taken;
    } cases[] = {
        {"another file: No, then Yes", other, ReplaceQuestion::AllBut(own), {B::No, B::Yes}, true},
        {"another file: No, then Cancel", other, ReplaceQuestion::AllBut(own), {B::No}, false},
        {"the excepted file", own, ReplaceQuestion::AllBut(own), {}, true},
        {"a new name", dir / "typed", ReplaceQuestion::AllBut(own), {}, true},
        {"no question asked by the rule", other, ReplaceQuestion::None(), {}, true},
    };
    const QLocale before;
    for (const bool chinese : {false, true}) {
        const char* locale = chinese ? "zh_CN" : "en_US";
        UseQtLanguage(chinese);
        const QString question =
            QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg("other.dat");
        if (chinese) {
            EXPECT_NE(question, "other.dat already exists.\nDo you want to replace it?");
            EXPECT_TRUE(question.contains(QString::fromUtf8("替换"))) << question.toStdString();
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(locale) + ": " + c.name);
            QtFileDialogs dialogs;
            std::vector<QString> asked;
            QString yes;
            PlaySaveDialog(QString::fromStdString(c.chosen),
                           std::make_shared<std::deque<B>>(c.answers.begin(), c.answers.end()), &asked, &yes);
            const auto result = dialogs.saveFile("own.dat", {"Data File (*.dat)", "*.dat"}, c.question);
            QCoreApplication::processEvents();
            EXPECT_EQ(result, c.taken ? std::optional<std::string>(c.chosen) : std::nullopt);
            EXPECT_EQ(asked, std::vector<QString>(c.answers.size(), question));
            if (!asked.empty()) {
                EXPECT_EQ(yes == "&Yes", !chinese) << yes.toStdString();
            }
        }
    }
    UseQtLanguage(false);
    QLocale::setDefault(before);
    EXPECT_EQ(TempFolder::read(own), "own");
    EXPECT_EQ(TempFolder::read(other), "other");
}

// The test run has a home of its own, never the user's: HOME, a fresh folder
// that only the run may enter, holds the per-user settings folder, where
// Qt's file dialogs keep their history (QtProject.conf).
TEST(FileDialogs, KeepTheirHistoryInTheRunsOwnHome) {
    App();
    namespace fs = std::filesystem;
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    ASSERT_TRUE(home && *home && config && *config);
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    EXPECT_NE(fs::weakly_canonical(home), fs::weakly_canonical(user->pw_dir));
    EXPECT_TRUE(fs::equivalent(fs::path(home).parent_path(), fs::temp_directory_path())) << home;
    struct stat st {};
    ASSERT_EQ(::stat(home, &st), 0);
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(fs::path(config).parent_path(), fs::path(home));
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString(), config);

    TempFolder dir;
    QtFileDialogs dialogs;
    dialogs.remember(dir.write("kept/a.dat", "x"));
    WhenModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(dialogs.openFile({"Data File (*.dat)", "*.dat"}));
    EXPECT_NE(TempFolder::read(std::string(config) + "/QtProject.conf").find(dir / "kept"), std::string::npos);
}

// Qt's dialog reads and writes settings of its own (QtProject.conf among the
// per-user settings, with a lock file beside it) with a blocking open: a
// named pipe at either blocks neither Open nor Save As, and stays as it was.
TEST(FileDialogs, ANamedPipeAtTheDialogsOwnSettingsBlocksNothing) {
    App();
    for (const char* name : {"QtProject.conf", "QtProject.conf.lock"}) {
        SCOPED_TRACE(name);
        TempFolder config;
        const std::string pipe = config / name;
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        const ChildResult r = RunInChild(
            [&] {
                // This run's per-user settings folder, whatever the test
                // process had read before.
                ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
                QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(config.path()));
                QtFileDialogs dialogs;
                int shown = 0;
                const auto cancel = [&](QWidget* w) {
                    ++shown;
                    static_cast<QDialog*>(w)->reject();
                };
                WhenModal(cancel);
                if (dialogs.openFile({"Data File (*.dat)", "*.dat"})) return 1;
                WhenModal(cancel);
                if (dialogs.saveFile("a.dat", {"Data File (*.dat)", "*.dat"}, ReplaceQuestion::None())) return 2;
                return shown == 2 ? 0 : 3;
            },
            // Blocked, the child would wait for ever; two dialogs built under
            // the sanitizers on a busy machine take seconds of their own.
            false, 60);
        EXPECT_TRUE(r.exited) << "blocked or ended by signal " << r.signal;
        EXPECT_EQ(r.code, 0);
        struct stat st {};
        EXPECT_TRUE(::lstat(pipe.c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
    }
}

}  // namespace
}  // namespace tmk::test
