// The per-user settings store keeps texts under the section "Settings".
#include <QSettings>

#include <gtest/gtest.h>

#include "platform/qt/qt_settings_store.h"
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
