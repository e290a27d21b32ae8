#include <gtest/gtest.h>

#include "channels/channel_captions.h"
#include "settings/opt_feat_captions.h"

using namespace tmk;

// The deliberate differences between the tables: short Chinese grid headers
// beside the longer editor labels, and words kept in English in Chinese.
TEST(ChannelCaptions, GridHeadersAndEditorLabelsDifferWhereIntended) {
    const Language zh = Language::Chinese;
    EXPECT_EQ(gCapGridHeader[4](zh), "解码");
    EXPECT_EQ(gCapGridHeader[5](zh), "编码");
    EXPECT_EQ(gCapEditDecode(zh), "CTCSS/DCS 解码");
    EXPECT_EQ(gCapEditEncode(zh), "CTCSS/DCS 编码");
    EXPECT_EQ(gCapBusyLock[2](zh), "Repeater");
    EXPECT_EQ(gCapOptSignal[1](zh), "DTMF");
    EXPECT_EQ(gCapOptSignal[2](zh), "FleetSig");
    EXPECT_EQ(gCapTxOffset[1](Language::English), "OffSet Frequency");
    EXPECT_EQ(gCapOff(zh), "关");
    EXPECT_EQ(gCapCHInfo(Language::English), "Channel Information[Channel -");
}
