// The per-user settings store keeps texts under the section "Settings".
#include <QSettings>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "platform/qt/qt_settings_store.h"
#include "platform/small_file.h"
#include "support/child_process.h"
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
