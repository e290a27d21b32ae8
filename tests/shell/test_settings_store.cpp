// The per-user settings store keeps texts under the section "Settings".
#include <QSettings>

#include <gtest/gtest.h>

#include "platform/qt/qt_settings_store.h"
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
