// The per-user settings store keeps texts under the section "Settings", and
// Qt's file dialogs keep their own settings in QtProject.conf; each only in a
// folder of the user's own.
#include <QApplication>
#include <QFileDialog>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_settings_store.h"
#include "platform/small_file.h"
#include "support/child_process.h"
#include "support/replaced_folder.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"

TEST(QtSettingsStore, KeepsTextsUnderSettings) {
    tmk::test::TempFolder dir;
    const std::string file = dir / "store.ini";
    {
        tmk::QtSettingsStore store("TMK27P", file);
        EXPECT_FALSE(store.value("MainLeft").has_value());
        store.setValue("MainLeft", "1500");
        EXPECT_EQ(store.value("MainLeft"), "1500");
    }
    QSettings raw(QString::fromStdString(file), QSettings::IniFormat);
    EXPECT_EQ(raw.value("Settings/MainLeft").toString(), "1500");
    EXPECT_EQ(tmk::QtSettingsStore("TMK27P", file).value("MainLeft"), "1500");
}

// A named pipe or a folder in the store's place is neither read (a pipe
// would block the start) nor replaced; values then last for the run.
TEST(QtSettingsStore, SomethingElseInTheStoresPlaceIsLeftAlone) {
    for (const bool pipe : {true, false}) {
        tmk::test::TempFolder dir;
        const std::string file = dir / "store.ini";
        ASSERT_EQ(pipe ? ::mkfifo(file.c_str(), 0600) : ::mkdir(file.c_str(), 0700), 0);
        const auto r = tmk::test::RunInChild(
            [&] {
                tmk::QtSettingsStore store("TMK27P", file);
                if (store.value("MainLeft").has_value()) return 1;
                store.setValue("MainLeft", "1500");
                return store.value("MainLeft") == "1500" ? 0 : 2;
            },
            false, 5);
        EXPECT_TRUE(r.exited) << "blocked or ended by signal " << r.signal;
        EXPECT_EQ(r.code, 0);
        struct stat st {};
        ASSERT_EQ(::lstat(file.c_str(), &st), 0);
        EXPECT_EQ(pipe ? S_ISFIFO(st.st_mode) : S_ISDIR(st.st_mode), true);
    }
}

// A value the store cannot keep is told to the settings notice, once per
// run, with what stands in the way: the store's file (something else in its
// place, a file too large to be a settings file) or its folder (read-only).
TEST(QtSettingsStore, AValueThatCannotBeKeptIsToldToTheNotice) {
    struct Case {
        const char* name;
        std::function<void(const std::string& folder, const std::string& file)> make;
        std::optional<tmk::SettingsFault> told;
    };
    const Case cases[] = {
        {"writable folder", [](const std::string&, const std::string&) {}, std::nullopt},
        {"named pipe", [](const std::string&, const std::string& f) { ::mkfifo(f.c_str(), 0666); },
         tmk::SettingsFault::File},
        {"file too large",
         [](const std::string&, const std::string& f) {
             std::ofstream(f) << "[Settings]\n" << std::string(tmk::kSmallFileMax, ';');
             tmk::test::GiveToChild(f);
         },
         tmk::SettingsFault::File},
        {"read-only folder", [](const std::string& d, const std::string&) { ::chmod(d.c_str(), 0555); },
         tmk::SettingsFault::Folder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tmk::test::TempFolder dir;
        const std::string folder = dir / "TMK27P";
        const std::string file = folder + "/TMK27P.conf";
        ::chmod(dir.path().c_str(), 0755);
        ::mkdir(folder.c_str(), 0755);
        tmk::test::GiveToChild(folder);
        c.make(folder, file);
        const auto r = tmk::test::RunInChild(
            [&] {
                tmk::SettingsNotice notice;
                std::vector<tmk::SettingsFailure> told;
                notice.show = [&](const tmk::SettingsFailure& f) { told.push_back(f); };
                tmk::QtSettingsStore store("TMK27P", file);
                store.setNotice(notice);
                store.setValue("MainLeft", "1500");
                store.setValue("MainTop", "300");
                if (store.value("MainLeft") != "1500") return 1;
                if (!c.told) return told.empty() ? 0 : 2;
                if (told.size() != 1) return 3;
                return told[0].fault == *c.told && told[0].where == (*c.told == tmk::SettingsFault::File ? file : folder)
                           ? 0
                           : 4;
            },
            true, 5);
        EXPECT_TRUE(r.exited) << "blocked or ended by signal " << r.signal;
        EXPECT_EQ(r.code, 0);
    }
}

// The store's folder (<config>/TMK27P) is used only when it is the user's
// own: in another user's, or one that others may write, the file there is
// neither read nor written, values last for the run, and the notice says why.
TEST(QtSettingsStore, AFolderThatIsNotTheUsersOwnIsNeitherReadNorWritten) {
    struct Case {
        const char* name;
        uid_t owner;  // the tests run as root (0)
        mode_t mode;
        mode_t configMode;  // of the folder that holds it
        bool kept;
    };
    const Case cases[] = {{"the user's own", 0, 0700, 0700, true},
                          {"another user's", 65534, 0700, 0700, false},
                          {"others may write", 0, 0777, 0700, false},
                          {"the user's own, in a folder others may write", 0, 0700, 0777, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tmk::test::TempFolder config;
        const std::string folder = config / "TMK27P";
        const std::string file = config.write("TMK27P/TMK27P.conf", "[Settings]\nMainLeft=77\n");
        ::chmod(folder.c_str(), c.mode);
        ASSERT_EQ(::chown(folder.c_str(), c.owner, c.owner), 0);
        ::chmod(config.path().c_str(), c.configMode);
        tmk::test::ScopedEnv env;
        env.set("XDG_CONFIG_HOME", config.path());
        tmk::SettingsNotice notice;
        std::vector<tmk::SettingsFailure> told;
        notice.show = [&](const tmk::SettingsFailure& f) { told.push_back(f); };
        {
            tmk::QtSettingsStore store("TMK27P");
            store.setNotice(notice);
            EXPECT_EQ(store.value("MainLeft"), c.kept ? std::optional<std::string>("77") : std::nullopt);
            store.setValue("MainTop", "300");
            EXPECT_EQ(store.value("MainTop"), "300");
        }
        if (c.kept) {
            EXPECT_TRUE(told.empty());
            EXPECT_NE(tmk::test::TempFolder::read(file).find("MainTop=300"), std::string::npos);
            continue;
        }
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].fault, tmk::SettingsFault::NotOwn);
        EXPECT_EQ(told[0].where, folder);
        EXPECT_EQ(tmk::test::TempFolder::read(file), "[Settings]\nMainLeft=77\n");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    }
}

// The store's folder is judged again at each write: one that was the user's
// own at start and is replaced during the run (the main window's place is
// written when the program closes) receives nothing; the value lasts for the
// run and the notice names the folder.
TEST(QtSettingsStore, AFolderReplacedDuringTheRunReceivesNothing) {
    for (const tmk::test::FolderReplacement& replacement : tmk::test::kFolderReplacements) {
        SCOPED_TRACE(replacement.name);
        tmk::test::TempFolder config;
        tmk::test::ScopedEnv env;
        env.set("XDG_CONFIG_HOME", config.path());
        const std::string folder = config / "TMK27P";
        tmk::SettingsNotice notice;
        std::vector<tmk::SettingsFailure> told;
        notice.show = [&](const tmk::SettingsFailure& f) { told.push_back(f); };
        tmk::QtSettingsStore store("TMK27P");
        store.setNotice(notice);
        store.setValue("MainLeft", "1500");
        ASSERT_TRUE(told.empty());

        const std::string landing = tmk::test::ReplaceFolder(folder, replacement);
        store.setValue("MainLeft", "1600");
        EXPECT_EQ(store.value("MainLeft"), "1600");
        EXPECT_TRUE(std::filesystem::is_empty(landing));
        EXPECT_EQ(tmk::test::TempFolder::read(folder + ".old/TMK27P.conf"), "[Settings]\nMainLeft=1500\n");
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].fault, tmk::SettingsFault::NotOwn);
        EXPECT_EQ(told[0].where, folder);
    }
}

namespace {

// Runs `act` on the file dialog as soon as it shows.
void WhenDialogShows(const std::function<void(QFileDialog*)>& act) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        poll->stop();
        poll->deleteLater();
        act(dialog);
    });
    poll->start();
}

}  // namespace

// The per-user settings store keeps texts under the section "Settings", and
// Qt's file dialogs keep their own settings (the folder last visited, the
// view, the history) in QtProject.conf in the per-user settings folder: the
// file is read and written only when that folder is the user's own, judged
// when a dialog opens and again before it writes as it closes. Each case
// runs in a process of its own (Qt keeps some of them for the whole
// process).
TEST(QtFileDialogSettings, KeptOnlyInAFolderOfTheUsersOwn) {
    struct Case {
        const char* name;
        std::function<void(const std::string& config)> before;  // before the dialog
        bool replaceWhileOpen;
        bool kept;
    };
    const Case cases[] = {
        {"the user's own", [](const std::string&) {}, false, true},
        {"others may write", [](const std::string& c) { ::chmod(c.c_str(), 0777); }, false, false},
        {"another user's", [](const std::string& c) { ASSERT_EQ(::chown(c.c_str(), 65534, 65534), 0); }, false, false},
        {"the user's own, in a folder others may write",
         [](const std::string& c) { ::chmod(std::filesystem::path(c).parent_path().c_str(), 0777); }, false, false},
        {"replaced while the dialog is open", [](const std::string&) {}, true, false},
    };
    // A view other than the dialog's first one: read, the dialog shows it.
    const std::string planted = "[FileDialog]\nviewMode=List\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tmk::test::TempFolder tmp;
        const std::string config = tmp / "config";
        ASSERT_EQ(::mkdir(config.c_str(), 0700), 0);
        const std::string file = config + "/QtProject.conf";
        if (!c.replaceWhileOpen) std::ofstream(file) << planted;
        c.before(config);
        const auto r = tmk::test::RunInChild(
            [&] {
                ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
                int argc = 1;
                char name[] = "test_settings_store";
                char* argv[] = {name, nullptr};
                QApplication app(argc, argv);
                QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(config));
                tmk::QtFileDialogs dialogs;
                bool listView = false;
                WhenDialogShows([&](QFileDialog* d) {
                    listView = d->viewMode() == QFileDialog::List;
                    // By a folder that others may write.
                    if (c.replaceWhileOpen) tmk::test::ReplaceFolder(config, tmk::test::kFolderReplacements[1]);
                    d->reject();
                });
                if (dialogs.openFile({"Data File (*.dat)", "*.dat"})) return 1;
                return listView == (c.kept && !c.replaceWhileOpen) ? 0 : 2;
            },
            false, 30);
        EXPECT_TRUE(r.exited) << "blocked or ended by signal " << r.signal;
        EXPECT_EQ(r.code, 0);
        if (c.kept) {
            EXPECT_NE(tmk::test::TempFolder::read(file).find("lastVisited="), std::string::npos);
        } else if (c.replaceWhileOpen) {
            EXPECT_TRUE(std::filesystem::is_empty(config));
            EXPECT_TRUE(std::filesystem::is_empty(config + ".old"));
        } else {
            EXPECT_EQ(tmk::test::TempFolder::read(file), planted);
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(config), {}), 1);
        }
    }
}
