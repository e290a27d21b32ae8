// The language of the start follows the system's locale: Simplified
// Chinese (zh_CN) starts in Chinese. The locale is read once per process,
// so this file holds one case.
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/qt/system_locale.h"

TEST(SystemLocale, SimplifiedChineseLocaleIsRecognised) {
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    setenv("LANG", "zh_CN.UTF-8", 1);
    EXPECT_TRUE(tmk::SystemLocaleIsSimplifiedChinese());
}
