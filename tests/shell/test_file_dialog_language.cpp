// The Open and Save As dialogs speak the language the program speaks at the
// moment (Qt's captions, buttons, column headers and questions, the type
// names, sizes and dates), whatever Qt translation the run installed for the
// system's language at start; after each dialog the run's own Qt texts are
// as they were. On a Simplified Chinese system the program starts in
// Chinese and is switched to English with the language dialog, and back; on
// another system (German: Qt has a translation for it) it speaks English.
// The system's locale is read once per process: main() sets the one this
// program was built for.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "file_dialog_probe.h"
#include "main_window_fixture.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_translations.h"
#include "platform/qt/system_locale.h"
#include "support/temp_folder.h"
#include "support/when_modal.h"
#include "support/test_process.h"

namespace tmk::test {
namespace {

// Qt's translation for a locale, read on its own.
QTranslator* QtTranslation(const QLocale& locale) {
    auto* t = new QTranslator;
    if (!t->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        ADD_FAILURE() << "Qt has no translation for " << locale.name().toStdString();
    return t;
}

// What a Chinese dialog shows.
const QTranslator& QtChinese() {
    static const QTranslator* zh = QtTranslation(QLocale(QLocale::Chinese, QLocale::China));
    return *zh;
}

// What the run shows outside the dialogs: Qt's texts in the system's language.
const QTranslator& QtOfTheSystem() {
    static const QTranslator* system = QtTranslation(QLocale::system());
    return *system;
}

// One of Qt's texts as Qt's source has it.
struct QtText {
    const char* what;  // as TextsShown names it
    const char* context;
    const char* source;
    const char* disambiguation = nullptr;
};

std::string InChinese(const QtText& t) {
    const QString zh = QtChinese().translate(t.context, t.source, t.disambiguation);
    EXPECT_FALSE(zh.isEmpty()) << t.source << " has no Chinese translation";
    return zh.toStdString();
}

// Qt's texts of the dialog, in the language spoken.
std::map<std::string, std::string> QtTexts(bool save, bool chinese) {
    const std::vector<QtText> texts = {
        {"title", "QFileDialog", save ? "Save As" : "Open"},
        {"lookInLabel", "QFileDialog", "Look in:"},
        {"fileNameLabel", "QFileDialog", "File &name:"},
        {"fileTypeLabel", "QFileDialog", "Files of type:"},
        {"accept button", "QFileDialog", save ? "&Save" : "&Open"},
        {"reject button", "QPlatformTheme", "Cancel"},
        {"header 0", "QFileSystemModel", "Name"},
        {"header 1", "QFileSystemModel", "Size"},
        {"header 2", "QFileSystemModel", "Type", "All other platforms"},
        {"header 3", "QFileSystemModel", "Date Modified"},
    };
    std::map<std::string, std::string> expected;
    for (const QtText& t : texts) expected[t.what] = chinese ? InChinese(t) : t.source;
    return expected;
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

// The program as it starts on this system, with its real file dialogs.
class ProgramStart : public MainWindowTest {
protected:
    Folder folder;
    QtFileDialogs realDialogs{state.speaksChinese()};

    void SetUp() override {
        MainWindowTest::SetUp();
        const Language start = SystemLocaleIsSimplifiedChinese() ? Language::Chinese : Language::English;
        state.setLanguage(start);
        state.gStartLanguage = state.gShowLanguage = start;
        window = std::make_unique<MainWindow>(state, prompter, realDialogs, store, documents);
        window->registerChildForm(kFrmCommChInfo, gridFactory());
        window->load();
        realDialogs.setParent(window.get());
        window->show();
        QApplication::processEvents();
    }

    void switchTo(const char* name) {
        WhenModal([name](QWidget* dlg) {
            auto* c = dlg->findChild<QComboBox*>("Combo1");
            c->setCurrentIndex(c->findText(QString::fromUtf8(name)));
            dlg->findChild<QPushButton*>("Command1")->click();
        });
        trigger("mnuLanguage");
        window->activateWindow();
        QApplication::processEvents();
    }

    // File > Open and File > Save As: each dialog speaks `chinese`.
    void expectDialogsIn(bool chinese) {
        for (const bool save : {false, true}) {
            SCOPED_TRACE(save ? "Save As" : "Open");
            std::map<std::string, std::string> texts;
            Rows rows;
            WhenModal([&](QWidget* w) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                ASSERT_NE(dialog, nullptr);
                rows = RowsShown(dialog, folder.dir.path(), 3);
                texts = TextsShown(dialog);
                dialog->reject();
            });
            trigger(save ? "mnuFileSaveAs" : "mnuFileOpen");
            EXPECT_EQ(texts, QtTexts(save, chinese));
            EXPECT_EQ(rows, RowsIn(chinese));
            // The run's own Qt texts and locale are back.
            EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                      QtOfTheSystem().translate("QPlatformTheme", "Cancel"));
            EXPECT_EQ(QLocale(), QLocale::system());
        }
    }
};

TEST_F(ProgramStart, FileDialogsSpeakTheLanguageTheProgramSpeaksNow) {
    // Qt's texts of the run are the system's.
    ASSERT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QtOfTheSystem().translate("QFileDialog", "Look in:"));
    if (state.gStartLanguage == Language::English) {
        expectDialogsIn(false);
        return;
    }
    {
        SCOPED_TRACE("Chinese");
        expectDialogsIn(true);
    }
    switchTo("英语");
    ASSERT_EQ(state.gLanguage, Language::English);
    {
        SCOPED_TRACE("switched to English");
        expectDialogsIn(false);
    }
    switchTo("Chinese");
    ASSERT_EQ(state.gLanguage, Language::Chinese);
    {
        SCOPED_TRACE("switched back to Chinese");
        expectDialogsIn(true);
    }
}

// Save As's question before it replaces another file is asked in the
// language the program speaks, a Chinese start switched to English included.
TEST(FileDialogsOfThisSystem, TheReplaceQuestionSpeaksTheProgramsLanguage) {
    Folder folder;
    const std::string other = folder.dir / "RN572_2.dat";
    std::vector<bool> languages = {false};  // English
    if (SystemLocaleIsSimplifiedChinese()) languages.push_back(true);
    for (const bool chinese : languages) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        QtFileDialogs dialogs([chinese] { return chinese; });
        QString asked, yes;
        WhenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                asked = box->text();
                yes = box->button(QMessageBox::Yes)->text();
                box->button(QMessageBox::Yes)->click();
            });
            dialog->selectFile(QString::fromStdString(other));
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        });
        EXPECT_EQ(dialogs.saveFile("new.dat", {"Data File (*.dat)", "*.dat"}, ReplaceQuestion::AllBut("")), other);
        const QtText question{"", "QFileDialog", "%1 already exists.\nDo you want to replace it?"};
        const std::string expected = chinese ? InChinese(question) : question.source;
        EXPECT_EQ(asked.toStdString(), QString::fromStdString(expected).arg("RN572_2.dat").toStdString());
        EXPECT_EQ(yes.toStdString(), chinese ? InChinese({"", "QPlatformTheme", "&Yes"}) : "&Yes");
    }
}

}  // namespace
}  // namespace tmk::test

int main(int argc, char** argv) {
    // The system this program was built for, and a settings folder of this
    // run's own.
    ::setenv("LC_ALL", TMK_TEST_SYSTEM_LOCALE, 1);
    ::setenv("LANG", TMK_TEST_SYSTEM_LOCALE, 1);
    static tmk::test::TempFolder config;
    ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    tmk::test::PrepareTestProcess();
    tmk::test::App();
    // As the program starts.
    tmk::InstallSystemTranslations();
    tmk::UseProgramFonts(tmk::SystemLocaleIsSimplifiedChinese());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
