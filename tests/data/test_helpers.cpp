/*
 * Pins down the text and list helpers, mostly at their edges: padding and cutting, characters with
 * no mapping, indexes out of range. The list lookups share a fallback to the first item, so an
 * unknown text still selects something, and -1 is left for an empty list or an empty text.
 */
#include <gtest/gtest.h>

#include "data/list_helpers.h"
#include "data/text_helpers.h"

using namespace tmk;

TEST(TextHelpers, Tables) {
    EXPECT_EQ(HexStrByLen(255, 4), "00FF");
    // Digits are kept from the left: 291 is 0x123 and gives 12, not 23.
    EXPECT_EQ(HexStrByLen(291, 2), "12");
    EXPECT_EQ(HexStrByLen(-1, 8), "FFFFFFFF");
    EXPECT_EQ(HexStrByLen(-2, 4), "FFFF");
    EXPECT_EQ(HexStrByLen(0, 3), "000");
    EXPECT_EQ(HexStrByLen(0xABCDEF, 6), "ABCDEF");
    EXPECT_EQ(HexStrByLen(5, 0), "");

    // Here * becomes E and # becomes F, while x has no code and is dropped.
    EXPECT_EQ(DTMFStrToCode("12*#Ax"), "12EFA");
    EXPECT_EQ(DTMFStrToCode("ab c9"), "abc9");
    EXPECT_EQ(DTMFCodeToStr("12EF"), "12*#");
    EXPECT_EQ(DTMFCodeToStr("ef"), "ef");
    EXPECT_EQ(DTMFStrToCode(""), "");
    EXPECT_EQ(DTMFCodeToStr(""), "");

    EXPECT_EQ(DelStrAll("&File", "&"), "File");
    EXPECT_EQ(DelStrAll("a&&b", "&"), "ab");
    EXPECT_EQ(DelStrAll("aaa", "aa"), "a");
    EXPECT_EQ(DelStrAll("none", "&"), "none");
    EXPECT_EQ(DelStrAll("x", ""), "x");

    EXPECT_EQ(GetFileTitle("C:\\data\\radio.dat"), "radio.dat");
    EXPECT_EQ(GetFileTitle("radio.dat"), "radio.dat");
    EXPECT_EQ(GetFileTitle("C:\\data\\"), "");
    EXPECT_EQ(GetFileTitle("/home/u/radio.dat"), "radio.dat");
}

TEST(ListHelpers, LookupsAndSelection) {
    const ListItems empty;
    const ListItems list = {"1", "2", "3"};
    EXPECT_EQ(FindComboItem(empty, "x"), "");
    EXPECT_EQ(SetComboTextIndex(empty, "x"), -1);
    EXPECT_EQ(FindComboItem(list, "4"), "1");
    EXPECT_EQ(SetComboTextIndex(list, "4"), 0);
    EXPECT_EQ(SetComboTextIndex(list, "3"), 2);
    // An empty text found (or falling back to an empty first item) selects nothing.
    EXPECT_EQ(SetComboTextIndex({"", "a"}, "x"), -1);
    EXPECT_EQ(SetComboTextIndex({"a", ""}, ""), -1);
    EXPECT_EQ(FindComboItem({"Off", "off"}, "off"), "off");
    EXPECT_EQ(GetComboItem(list, 7), "1");
    EXPECT_EQ(GetComboItem(list, -1), "1");
    EXPECT_EQ(GetComboItem(list, 1), "2");
    EXPECT_EQ(GetComboItem(empty, 0), "");

    // Index -1 gives the default 5 even though the text is a number.
    EXPECT_EQ(GetComboValue("12", -1, 5), 5);
    EXPECT_EQ(GetComboValue("12", 0, 5), 12);
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(GetComboValue("2.5", 0, 5), 2);
    EXPECT_EQ(GetComboValue("3.5", 0, 5), 4);
    EXPECT_EQ(GetComboValue("Off", 0, 5), 5);
    EXPECT_EQ(GetComboValue("99999", 0, 5), 5);
}

TEST(ListHelpers, ChannelListIsSortedByValue) {
    RadioDataRec data;
    // 99 sits past the CHCount of 4 and must stay out; sorted as text, 12 would come before 3.
    const int16_t numbers[] = {5, 1, 12, 3, 99};
    for (std::size_t i = 0; i < 5; ++i) data.CH[i].No = numbers[i];
    data.CHCount = 4;
    EXPECT_EQ(SetCHComboList(data), (ListItems{"1", "3", "5", "12"}));
    data.CHCount = 0;
    EXPECT_TRUE(SetCHComboList(data).empty());
    data.CHCount = 1000;  // damaged count: the table's 128 entries at most
    EXPECT_EQ(SetCHComboList(data).size(), 128u);
}
