/*
 * Checks the data files in the share folder against what the code expects of them: the default
 * file of each band, the 80 channels of the 476 band, and dec.tbl against the table the code
 * generates. ReadShipped decodes the default files for the first two tests, and the last one runs
 * NewData on the folder itself.
 */
#include <gtest/gtest.h>

#include "channels/band476.h"
#include "channels/dec_tbl.h"
#include "data/band_table.h"
#include "data/dat_layout.h"
#include "data/data_compare.h"
#include "platform/record_file.h"
#include "shell/newdoc/new_document.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "support/test_process.h"

using namespace tmk;

namespace {

using test::ShareDir;

// Reports a failed read without stopping, as gtest's ASSERT macros cannot be used in a function
// that returns a value. The caller then goes on with an empty record, so further failures may
// follow from the first.
RadioDataRec ReadShipped(const std::string& name) {
    const auto bytes = ReadRecord(ShareDir() + "/" + name, kDataFileSize, Missing::Fail);
    EXPECT_TRUE(bytes) << name;
    return bytes ? DecodeDataFile(*bytes) : RadioDataRec{};
}

}  // namespace

TEST(ShippedFiles, DefaultFilesOfEveryBand) {
    ASSERT_FALSE(ShareDir().empty());
    for (int16_t band = 0; band < kBandCount; ++band) {
        const std::string name = "Init/RN572_" + std::to_string(band) + ".dat";
        // Measured on the file itself, so surplus bytes behind the record would show.
        EXPECT_EQ(FileLength(ShareDir() + "/" + name), kDataFileSize) << name;
        const RadioDataRec rec = ReadShipped(name);
        EXPECT_EQ(rec.Model.ModelCode.raw(), "RN572") << name;
        EXPECT_EQ(rec.Model.BandIndex, band) << name;
        EXPECT_EQ(TrimNullStr(rec.OptFeat.StartDisplayChar), "Hello") << name;
        // The 476 band is left out because its file holds 80 channels instead of one.
        if (band != kBand476Index) {
            EXPECT_EQ(rec.CHCount, 1) << name;
            EXPECT_EQ(rec.CH[0].No, 1) << name;
        }
    }
    EXPECT_EQ(TrimNullStr(ReadShipped("Init/RN572_2.dat").CH[0].RxFre), "440.00000");
}

TEST(ShippedFiles, The476BandFileHoldsTheFixedPlanWithItsRules) {
    const RadioDataRec rec = ReadShipped("Init/RN572_4.dat");
    ASSERT_EQ(rec.CHCount, 80);
    for (int n = 1; n <= 80; ++n) {
        const CHInfoRec& ch = rec.CH[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(ch.No, n);
        EXPECT_EQ(ch.Offset.raw(), "000.75000") << n;
        EXPECT_EQ(ch.Duplex, 0) << n;
        // Channels 22 and 23 are the exceptions of the plan: they differ in spacing and have
        // transmission inhibited.
        EXPECT_EQ(ch.Spacing, n == 22 || n == 23 ? 1 : 0) << n;
        EXPECT_EQ(ch.TxInhibit, n == 22 || n == 23 ? 1 : 0) << n;
    }
    EXPECT_EQ(TrimNullStr(rec.CH[0].RxFre), "476.42500");
    // CH[40] is channel 41, 0.0125 MHz above channel 1. Channel 80 fits 39 steps of 0.025 from
    // there: 476.4375 + 0.975 = 477.4125.
    EXPECT_EQ(TrimNullStr(rec.CH[40].RxFre), "476.43750");
    EXPECT_EQ(TrimNullStr(rec.CH[79].RxFre), "477.41250");
}

TEST(ShippedFiles, DecTblIsTheStandardList) {
    const auto bytes = ReadRecord(ShareDir() + "/dec.tbl", kDecTblSize, Missing::Fail);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(FileLength(ShareDir() + "/dec.tbl"), static_cast<uint64_t>(kDecTblSize));
    // If MakeDecTbl changes, the shipped file has to be replaced along with it, since the two must
    // agree byte for byte.
    const DecTblBytes expected = MakeDecTbl();
    EXPECT_EQ(*bytes, Bytes(expected.begin(), expected.end()));
}

TEST(ShippedFiles, NewDocumentOfThe476BandFromTheShippedFolder) {
    test::TempFolder settings;
    const Folders folders(ShareDir(), settings.path());
    Document doc;
    RadioInfoRec info;
    test::ScriptedPrompter prompter;
    // No band is set, so the 80 channels also show that a fresh Document starts on the 476 band.
    // Both reset callbacks are left empty, which NewData has to accept.
    NewDocEnv env{doc, info, prompter, Language::English, folders, nullptr, CalendarDate{}, {}, {}};
    NewData(env);
    EXPECT_TRUE(prompter.log.empty());
    EXPECT_EQ(doc.gRadioData.CHCount, 80);
    // Holds because the shipped file already follows the band's rules, so applying them again
    // alters nothing.
    EXPECT_FALSE(IsDataChanged(doc));
}
