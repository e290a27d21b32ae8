/*
 * Follows a radio's 14-byte identity reply from parsing to its effect on the program.
 * ParseRadioIdent fills a RadioIdentity and copies the block into the radio image,
 * CheckRadioModelVersion then accepts or refuses that identity with a message, and AdoptRadioModel
 * carries model and band into the document. The tests build replies by hand and record prompts
 * instead of showing them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "comm/identity.h"

namespace tmk {
namespace {

// Keeps each message in order and answers OK at once, so a test can check both the wording and
// that nothing was asked.
struct ScriptedPrompter : Prompter {
    std::vector<std::string> texts;
    PromptAnswer ask(const std::string& text, PromptButtons, PromptIcon, const std::string&) override {
        texts.push_back(text);
        return PromptAnswer::OK;
    }
};

// Reads exactly five model and four version characters without checking for an end, so shorter
// strings must not be passed.
frames::Bytes Ident(const char* model, uint8_t band, const char* version) {
    frames::Bytes r{0x50};
    for (int i = 0; i < 5; ++i) r.push_back(static_cast<uint8_t>(model[i]));
    r.push_back(band);
    r.push_back(0x77);
    for (int i = 0; i < 4; ++i) r.push_back(static_cast<uint8_t>(version[i]));
    r.push_back(0x12);
    r.push_back(0x34);
    return r;
}

TEST(Identity, Helpers) {
    EXPECT_EQ(GetModelName("RN572"), "TMK27P");
    // The explicit length keeps the trailing NUL in the string, which the lookup has to ignore.
    EXPECT_EQ(GetModelName(std::string("RN572\0", 6)), "TMK27P");
    EXPECT_EQ(GetModelName("AB12 "), "AB12");
    // V200 is reported as V100, which is why refusals further down name V100 for a V200 radio.
    EXPECT_EQ(GetVersion("V200"), "V100");
    EXPECT_EQ(GetVersion("V300"), "V300");
    EXPECT_TRUE(CheckVersion("V300", std::string("V100\0", 5)));
    EXPECT_FALSE(CheckVersion("V200", "V300"));
    EXPECT_FALSE(CheckVersion("V300", "V400"));
    EXPECT_EQ(BoolToCheck(-1), 1);
    EXPECT_EQ(BoolToCheck(1), 1);
    EXPECT_EQ(BoolToCheck(0), 0);
}

TEST(Identity, ParseCopiesTheBlockButTheBand) {
    RadioImage img{};
    // Differs from the band 2 in the reply, so the block below shows which one survives: the image
    // keeps 4 while the identity reports 2. The image also holds the raw V200, not the mapped
    // V100.
    img[0x0A56] = 4;
    RadioIdentity id;
    ParseRadioIdent(Ident("RN57a", 2, "V200"), id, img);
    EXPECT_EQ(id.gRadioModelCode, "RN57a");
    EXPECT_EQ(id.gRadioBandIndex, 2);
    EXPECT_EQ(id.gRadioVersion, "V100");
    const std::vector<uint8_t> block(img.begin() + 0x0A50, img.begin() + 0x0A5E);
    EXPECT_EQ(block, (std::vector<uint8_t>{0x50, 'R', 'N', '5', '7', 'a', 4, 0x77, 'V', '2', '0', '0', 0x12, 0x34}));
}

TEST(Identity, OutcomeTable) {
    struct Case { const char* model; uint8_t band; const char* version; bool accepted; const char* message; };
    // V200 passes with band 4 but not with band 0. The model is compared first and with case, so
    // the last row, wrong in both model and version, yields the model message alone.
    const Case cases[] = {
        {"RN572", 4, "V300", true, nullptr},
        {"RN572", 1, "V300", true, nullptr},
        {"RN572", 4, "V100", true, nullptr},
        {"RN572", 4, "V200", true, nullptr},
        {"RN572", 0, "V200", false, "PC Version is V300\r\nRadio Version is V100"},
        {"RN572", 4, "V400", false, "PC Version is V300\r\nRadio Version is V400"},
        {"RN572", 2, "V3.0", false, "PC Version is V300\r\nRadio Version is V3.0"},
        {"rn572", 4, "V300", false, "Model type is wrong.\r\nPC is TMK27P\r\nRadio is rn572"},
        {"XY123", 0, "V999", false, "Model type is wrong.\r\nPC is TMK27P\r\nRadio is XY123"},
    };
    for (const Case& c : cases) {
        RadioImage img{};
        RadioIdentity id;
        ParseRadioIdent(Ident(c.model, c.band, c.version), id, img);
        ScriptedPrompter p;
        EXPECT_EQ(CheckRadioModelVersion(id, "RN572", 4, kPCVersion, p, Language::English), c.accepted) << c.model;
        if (c.message) {
            ASSERT_EQ(p.texts.size(), 1u);
            EXPECT_EQ(p.texts[0], c.message);
        } else {
            EXPECT_TRUE(p.texts.empty());
        }
    }
    // Only the first line of the message is translated; the model lines stay in English.
    ScriptedPrompter zh;
    RadioImage img{};
    RadioIdentity id;
    ParseRadioIdent(Ident("XY123", 4, "V300"), id, img);
    CheckRadioModelVersion(id, "RN572", 4, kPCVersion, zh, Language::Chinese);
    EXPECT_EQ(zh.texts.at(0), "机型类型错误。\r\nPC is TMK27P\r\nRadio is XY123");
}

TEST(Identity, AdoptTakesModelAndBand) {
    Document doc;
    RadioIdentity id{"RN572", 0, "V300"};
    ModelRec model;
    AdoptRadioModel(id, doc, model);
    EXPECT_EQ(doc.gModelCode, "RN572");
    EXPECT_EQ(doc.gBandStr, "136 - 174 MHz");
    EXPECT_EQ(doc.gBandLow, 136);
    EXPECT_EQ(doc.gBandHigh, 174);
    EXPECT_EQ(model.ModelCode.raw(), "RN572");
    EXPECT_EQ(model.BandIndex, 0);
    // An index with no band of its own falls back to 2, and the model record stores that 2 rather
    // than the 9.
    id.gRadioBandIndex = 9;
    AdoptRadioModel(id, doc, model);
    EXPECT_EQ(doc.gBandStr, "400 - 480 MHz");
    EXPECT_EQ(model.BandIndex, 2);
}

}  // namespace
}  // namespace tmk
