/*
 * Checks the two sources of tone codes: the fixed list offered for choice and the table read from
 * dec.tbl. The list runs None, 50 tones, 116 codes marked N and the same 116 marked I, which makes
 * 283 entries. The file table stores one byte per code, so decoding adds 256 from entry 50 on.
 * ReadDecTbl must either fill the table or report once and leave it as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "channels/dec_tbl.h"
#include "channels/tone_list.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

using namespace tmk;
using tmk::test::ScriptedPrompter;
using tmk::test::TempFolder;

TEST(ToneList, EntriesInIndexOrder) {
    const auto en = ToneList(Language::English);
    ASSERT_EQ(en.size(), 283u);
    struct Case { int index; const char* text; };
    const Case cases[] = {
        {0, "None"},    {1, "67.0"},     {13, "100.0"},   {50, "254.1"},  {51, "D017N"},
        {52, "D023N"},  {70, "D114N"},   {123, "D411N"},  {166, "D765N"}, {167, "D017I"},
        {168, "D023I"}, {282, "D765I"},
    };
    for (const Case& c : cases) EXPECT_EQ(en[c.index], c.text) << c.index;
    EXPECT_EQ(ToneList(Language::Chinese)[0], "无");
    EXPECT_EQ(ToneText(283, Language::English), "");
    EXPECT_EQ(ToneText(-1, Language::English), "");
    for (int k = 1; k <= 116; ++k) {
        std::string inverted = en[166 + k];
        inverted.back() = 'N';
        EXPECT_EQ(inverted, en[50 + k]) << k;
    }
    // Every text appears once.
    auto sorted = en;
    // Sorting puts equal texts side by side, which adjacent_find needs.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

TEST(DecTbl, StandardListLaidOutAsLowBytesWithTheHighPartFromEntry50) {
    const DecTblBytes bytes = MakeDecTbl();
    // The codes are octal literals: 0411 is 265, too large for a byte, so 9 is stored and 256 is
    // added back on decoding.
    EXPECT_EQ(bytes[0], 023);               // code 023
    EXPECT_EQ(bytes[49], 0371);             // code 371, the last below 0400
    EXPECT_EQ(bytes[50], 0411 - 256);       // code 411
    EXPECT_EQ(bytes[82], 0754 - 256);
    for (int i = 83; i < kDecTblSize; ++i) EXPECT_EQ(bytes[i], 0) << i;

    const DCSCodeTable table = DecodeDecTbl(bytes);
    for (int i = 0; i < kDCSCodeCount; ++i) {
        EXPECT_EQ(table[i], kStandardDCSCodes[i]) << i;
        EXPECT_EQ(table[i] < 256, i < 50) << i;
        // Each standard code is one of the tone list's codes.
        EXPECT_NE(std::find(kToneDCSCodes.begin(), kToneDCSCodes.end(), kStandardDCSCodes[i]),
                  kToneDCSCodes.end());
    }
    int width = 0;
    for (const DecTblField& field : kDecTblLayout) {
        // A field must start where the one before it ended, with no gap or overlap.
        EXPECT_EQ(field.offset, width);
        width += field.width;
    }
    EXPECT_EQ(width, kDecTblSize);
}

TEST(DecTbl, ReadBuildsTheTable) {
    TempFolder dir;
    DecTblBytes bytes{};
    // The cast wraps from i = 56 on: byte 82 is 282 - 256 = 26, which decodes to 282 again.
    for (int i = 0; i < kDecTblSize; ++i) bytes[i] = static_cast<uint8_t>(200 + i);
    const std::string file =
        dir.write("dec.tbl", std::string(bytes.begin(), bytes.end()) + "longer files are fine");
    ScriptedPrompter prompter;
    DCSCodeTable table{};
    ASSERT_TRUE(ReadDecTbl(file, prompter, table));
    EXPECT_TRUE(prompter.log.empty());
    EXPECT_EQ(table[0], 200);
    EXPECT_EQ(table[49], 249);
    EXPECT_EQ(table[50], (250 & 0xFF) + 256);
    EXPECT_EQ(table[82], ((200 + 82) & 0xFF) + 256);
}

TEST(DecTbl, MissingOrShortFileIsReportedAndLeavesTheTable) {
    TempFolder dir;
    // No file, one that is too short, and a folder in place of a file.
    const std::string files[] = {dir / "dec.tbl", dir.write("short.tbl", std::string(106, 'x')),
                                 dir.path()};
    for (const std::string& file : files) {
        ScriptedPrompter prompter;
        DCSCodeTable table{};
        // A marker to show that a failed read leaves the caller's table as it was.
        table[3] = 42;
        EXPECT_FALSE(ReadDecTbl(file, prompter, table));
        ASSERT_EQ(prompter.log.size(), 1u);
        EXPECT_EQ(prompter.log[0].text, "Read dec.TBL File Error!");
        EXPECT_EQ(prompter.log[0].icon, PromptIcon::None);
        EXPECT_EQ(prompter.log[0].buttons, PromptButtons::OK);
        EXPECT_EQ(table[3], 42);
    }
}
