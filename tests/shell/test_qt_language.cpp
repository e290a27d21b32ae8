// Qt's own texts speak the language the program speaks, whatever the
// system's language: a message box's buttons, a text box's context menu, a
// child window's system menu, the Open and Save As dialogs (captions,
// buttons, column headers, type names, sizes and dates) and Save As's
// question before it replaces a file. Each program runs as it starts, with
// its real windows. On a Simplified Chinese system TMK27P starts in Chinese
// and is switched to English with the language dialog, and back; on another
// system (German: Qt has a translation for it, which must not show) both
// programs speak English. The numbers the program shows keep their "."
// through every change.
// The system's locale is read once per process: main() sets the one this
// program was built for.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "file_dialog_probe.h"
#include "platform/qt/qt_prompter.h"
#include "platform/qt/system_locale.h"
#include "setuptool/ui/setup_main_window.h"
#include "shell/ui/main_window.h"
#include "support/temp_folder.h"
#include "support/test_process.h"
#include "support/when_modal.h"
#include "tmk27p_app.h"
#include "tmk27pseto_app.h"

namespace tmk::test {
namespace {

// Qt's translation for a locale, read on its own.
const QTranslator& QtTranslation(const QLocale& locale) {
    static auto* read = new std::map<QString, QTranslator*>;  // kept for the whole process
    QTranslator*& t = (*read)[locale.name()];
    if (!t) {
        t = new QTranslator;
        if (!t->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            ADD_FAILURE() << "Qt has no translation for " << locale.name().toStdString();
    }
    return *t;
}

const QTranslator& QtChinese() { return QtTranslation(QLocale(QLocale::Chinese, QLocale::China)); }

// One of Qt's texts as Qt's source has it.
struct QtText {
    const char* context;
    const char* source;
    const char* disambiguation = nullptr;
};

// The text as a user of the language reads it.
std::string Spoken(const QtText& t, bool chinese) {
    if (!chinese) return t.source;
    const QString zh = QtChinese().translate(t.context, t.source, t.disambiguation);
    EXPECT_FALSE(zh.isEmpty()) << t.source << " has no Chinese translation";
    return zh.toStdString();
}

using Texts = std::map<std::string, std::string>;

void Add(Texts& texts, const std::string& prefix, const std::vector<QtText>& qt, bool chinese) {
    for (size_t i = 0; i < qt.size(); ++i) texts[prefix + " " + std::to_string(i)] = Spoken(qt[i], chinese);
}

// A menu's entries as shown, without their separators and key names.
void AddMenu(Texts& texts, const std::string& prefix, const QMenu* menu) {
    int i = 0;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator()) texts[prefix + " " + std::to_string(i++)] = a->text().section('\t', 0, 0).toStdString();
}

const std::vector<QtText> kContextMenu = {{"QLineEdit", "&Undo"},  {"QLineEdit", "&Redo"},
                                          {"QLineEdit", "Cu&t"},   {"QLineEdit", "&Copy"},
                                          {"QLineEdit", "&Paste"}, {"QLineEdit", "Delete"},
                                          {"QLineEdit", "Select All"}};

// The context menu of a text box, as a right click opens it.
void AddContextMenu(Texts& texts, QLineEdit* box) {
    if (!box) return;
    box->setFocus();
    QContextMenuEvent click(QContextMenuEvent::Mouse, box->rect().center(), box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    AddMenu(texts, "context menu", menu);
    menu->close();
    QApplication::processEvents();
}

// The text and buttons of the next message box, which `show` opens; its
// Cancel button then closes it.
void AddMessageBox(Texts& texts, const std::function<void()>& show) {
    WhenModal([&texts](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        texts["message"] = box->text().toStdString();
        for (const auto& [name, button] : {std::pair{"OK", QMessageBox::Ok}, std::pair{"Cancel", QMessageBox::Cancel}})
            if (QAbstractButton* b = box->button(button))
                texts[std::string("message box ") + name] = b->text().toStdString();
        ASSERT_NE(box->button(QMessageBox::Cancel), nullptr);
        box->button(QMessageBox::Cancel)->click();
    });
    show();
}

const std::vector<QtText> kMessageBox = {{"QPlatformTheme", "OK"}, {"QPlatformTheme", "Cancel"}};

void AddMessageBoxButtons(Texts& texts, bool chinese) {
    texts["message box OK"] = Spoken(kMessageBox[0], chinese);
    texts["message box Cancel"] = Spoken(kMessageBox[1], chinese);
}

// A folder with a typical row of each kind, each modified on 2025-12-28 at
// 22:58: a folder, a data file of the program and a small one.
struct Folder {
    TempFolder dir;
    Folder() {
        const std::string data = dir.write("RN572_2.dat", std::string(11185, '\0'));
        const std::string text = dir.write("small.dat", "abc");
        std::filesystem::create_directories(dir / "sub");
        for (const std::string& path : {data, text, dir / "sub"}) SetModified(path, 2025, 12, 28, 22, 58);
    }
};

using Rows = std::map<std::string, std::vector<std::string>>;

Rows RowsIn(bool chinese) {
    if (chinese)
        return {{"sub", {"sub", "", "文件夹", "2025/12/28 22:58"}},
                {"RN572_2.dat", {"RN572_2.dat", "10.92 KiB", "未知", "2025/12/28 22:58"}},
                {"small.dat", {"small.dat", "3 字节", "未知", "2025/12/28 22:58"}}};
    return {{"sub", {"sub", "", "Folder", "12/28/25 10:58 PM"}},
            {"RN572_2.dat", {"RN572_2.dat", "10.92 KiB", "unknown", "12/28/25 10:58 PM"}},
            {"small.dat", {"small.dat", "3 bytes", "unknown", "12/28/25 10:58 PM"}}};
}

// Qt's texts of a file dialog, in the language spoken.
Texts FileDialogTexts(bool save, bool chinese) {
    const std::vector<std::pair<const char*, QtText>> texts = {
        {"title", {"QFileDialog", save ? "Save As" : "Open"}},
        {"lookInLabel", {"QFileDialog", "Look in:"}},
        {"fileNameLabel", {"QFileDialog", "File &name:"}},
        {"fileTypeLabel", {"QFileDialog", "Files of type:"}},
        {"accept button", {"QFileDialog", save ? "&Save" : "&Open"}},
        {"reject button", {"QPlatformTheme", "Cancel"}},
        {"header 0", {"QFileSystemModel", "Name"}},
        {"header 1", {"QFileSystemModel", "Size"}},
        {"header 2", {"QFileSystemModel", "Type", "All other platforms"}},
        {"header 3", {"QFileSystemModel", "Date Modified"}},
    };
    Texts expected;
    for (const auto& [what, t] : texts) expected[what] = Spoken(t, chinese);
    return expected;
}

// What TMK27P shows in one language.
struct Shown {
    Texts qt;                           // the texts of the box, the menus and the question
    std::map<bool, Texts> dialogTexts;  // by Save As
    std::map<bool, Rows> dialogRows;    // by Save As
    std::vector<std::string> numbers;   // band edges and frequencies
};

Shown Expected(bool chinese) {
    Shown e;
    e.qt["message"] = chinese ? "所有数据将被清空。" : "All data will be cleared.";
    AddMessageBoxButtons(e.qt, chinese);
    Add(e.qt, "context menu", kContextMenu, chinese);
    Add(e.qt, "system menu",
        {{"QMdiSubWindow", "&Restore"}, {"QMdiSubWindow", "&Move"}, {"QMdiSubWindow", "&Size"},
         {"QMdiSubWindow", "Mi&nimize"}, {"QMdiSubWindow", "Ma&ximize"}, {"QMdiSubWindow", "Stay on &Top"},
         {"QMdiSubWindow", "&Close"}},
        chinese);
    const QtText question{"QFileDialog", "%1 already exists.\nDo you want to replace it?"};
    e.qt["replace question"] = QString::fromStdString(Spoken(question, chinese)).arg("RN572_2.dat").toStdString();
    e.qt["replace Yes"] = Spoken({"QPlatformTheme", "&Yes"}, chinese);
    e.qt["replace No"] = Spoken({"QPlatformTheme", "&No"}, chinese);
    for (const bool save : {false, true}) {
        e.dialogTexts[save] = FileDialogTexts(save, chinese);
        e.dialogRows[save] = RowsIn(chinese);
    }
    return e;
}

// TMK27P's main window as a user meets it.
class Tmk27pUser {
public:
    Tmk27pUser(MainWindow& window, const Folder& folder) : window_(window), folder_(folder) {}

    void trigger(const char* name) {
        auto* a = window_.findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
        QApplication::processEvents();
    }

    void chooseLanguage(const char* item) {
        WhenModal([item](QWidget* dlg) {
            auto* c = dlg->findChild<QComboBox*>("Combo1");
            ASSERT_NE(c, nullptr);
            ASSERT_GE(c->findText(QString::fromUtf8(item)), 0) << item;
            c->setCurrentIndex(c->findText(QString::fromUtf8(item)));
            dlg->findChild<QPushButton*>("Command1")->click();
        });
        trigger("mnuLanguage");
    }

    Shown shown() {
        Shown s;
        // File > New asks first.
        AddMessageBox(s.qt, [this] { trigger("mnuFileNew"); });
        // The channel name box of the channel editor.
        if (QWidget* editor = window_.ShowChildForm(kFrmCHInfoEdit)) {
            AddContextMenu(s.qt, editor->findChild<QLineEdit*>("Text4"));
            editor->parentWidget()->close();
            QApplication::processEvents();
        }
        // The channel grid's window.
        if (QWidget* grid = window_.findChildForm(kFrmCommChInfo)) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(grid->parentWidget()))
                AddMenu(s.qt, "system menu", sub->systemMenu());
            if (auto* table = grid->findChild<QTableWidget*>())
                for (int r = 0; r < table->rowCount(); ++r)
                    for (int c = 0; c < table->columnCount(); ++c)
                        if (const QTableWidgetItem* item = table->item(r, c))
                            s.numbers.push_back(item->text().toStdString());
        }
        if (auto* band = window_.findChild<QLabel*>("Panel2")) s.numbers.push_back(band->text().toStdString());
        for (const bool save : {false, true}) {
            WhenModal([&, save](QWidget* w) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                ASSERT_NE(dialog, nullptr);
                s.dialogRows[save] = RowsShown(dialog, folder_.dir.path(), 3);
                s.dialogTexts[save] = TextsShown(dialog);
                if (save) askToReplace(dialog, s.qt);
                dialog->reject();
            });
            trigger(save ? "mnuFileSaveAs" : "mnuFileOpen");
        }
        return s;
    }

private:
    // Save As onto another file: the question, answered No.
    void askToReplace(QFileDialog* dialog, Texts& texts) {
        QTimer::singleShot(0, [&texts] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            texts["replace question"] = box->text().toStdString();
            texts["replace Yes"] = box->button(QMessageBox::Yes)->text().toStdString();
            texts["replace No"] = box->button(QMessageBox::No)->text().toStdString();
            box->button(QMessageBox::No)->click();
        });
        // Typed over the name the dialog offers.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromStdString(folder_.dir / "RN572_2.dat"));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        ASSERT_TRUE(dialog->isVisible()) << "Save As took the file";
        QApplication::processEvents();
    }

    MainWindow& window_;
    const Folder& folder_;
};

// Every number shown with "." as its decimal separator: the band edges and
// the frequencies.
void ExpectNumbersWithPoints(const std::vector<std::string>& numbers) {
    const QRegularExpression frequency("^\\d{2,3}\\.\\d{5}$");
    int frequencies = 0;
    for (const std::string& n : numbers) {
        EXPECT_EQ(n.find(','), std::string::npos) << n;
        if (frequency.match(QString::fromStdString(n)).hasMatch()) ++frequencies;
    }
    EXPECT_GT(frequencies, 0);
    EXPECT_NE(std::find_if(numbers.begin(), numbers.end(),
                           [](const std::string& n) { return n.find("476 - 477.995 MHz") != std::string::npos; }),
              numbers.end());
}

// The arguments of a program run.
struct Arguments {
    int argc = 1;
    char name[16] = "tmk27p";
    char* argv[2] = {name, nullptr};
};

TEST(Tmk27pRun, QtTextsSpeakTheProgramsLanguage) {
    const bool chineseSystem = SystemLocaleIsSimplifiedChinese();
    // Qt has a translation for the system's language, which shows where the
    // program's language is not followed.
    ASSERT_NE(QtTranslation(QLocale::system()).translate("QPlatformTheme", "Cancel"), QString());
    struct Step {
        const char* name;
        const char* choose;  // the language dialog's item, or none
        bool chinese;
    };
    std::vector<Step> steps;
    if (chineseSystem)
        steps = {{"Chinese start", nullptr, true},
                 {"switched to English", "英语", false},
                 {"switched back to Chinese", "Chinese", true}};
    else
        steps = {{"English start", nullptr, false}};

    Folder folder;
    Arguments args;
    bool ran = false;
    Tmk27pHooks hooks;
    hooks.shown = [&](MainWindow& window) {
        Tmk27pUser user(window, folder);
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            if (step.choose) user.chooseLanguage(step.choose);
            const Shown shown = user.shown();
            const Shown expected = Expected(step.chinese);
            EXPECT_EQ(shown.qt, expected.qt);
            EXPECT_EQ(shown.dialogTexts, expected.dialogTexts);
            EXPECT_EQ(shown.dialogRows, expected.dialogRows);
            ExpectNumbersWithPoints(shown.numbers);
        }
        ran = true;
        window.close();
        QCoreApplication::quit();
    };
    RunTmk27p(args.argc, args.argv, hooks);
    EXPECT_TRUE(ran);
}

// The setup tool speaks one language, chosen at start from the system's.
TEST(Tmk27pSetORun, QtTextsSpeakTheToolsLanguage) {
    const bool chinese = SystemLocaleIsSimplifiedChinese();
    Arguments args;
    std::strcpy(args.name, "tmk27pseto");
    bool ran = false;
    Tmk27pSetOHooks hooks;
    hooks.shown = [&](setuptool::SetupMainWindow& window) {
        Texts shown, expected;
        // The seller box.
        AddContextMenu(shown, window.findChild<QLineEdit*>("Text1_11"));
        Add(expected, "context menu", kContextMenu, chinese);
        // A question as the tool asks it.
        QtPrompter prompter("TMK27PSetO");
        prompter.setParent(&window);
        AddMessageBox(shown, [&] { prompter.ask("?", PromptButtons::OKCancel, PromptIcon::Warning, {}); });
        expected["message"] = "?";
        AddMessageBoxButtons(expected, chinese);
        EXPECT_EQ(shown, expected);
        ran = true;
        window.close();
        QCoreApplication::quit();
    };
    RunTmk27pSetO(args.argc, args.argv, hooks);
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace tmk::test

int main(int argc, char** argv) {
    // The system this program was built for; the settings folders are the
    // run's own (PrepareTestProcess).
    ::setenv("LC_ALL", TMK_TEST_SYSTEM_LOCALE, 1);
    ::setenv("LANG", TMK_TEST_SYSTEM_LOCALE, 1);
    tmk::test::PrepareTestProcess();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
