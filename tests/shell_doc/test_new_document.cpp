/*
 * Drives NewData against temporary program and settings folders and checks what a new document is
 * built from. The cases show the order: the band's own file in Init, RN572_N.dat with N the band
 * index, then RN572_4.dat as a template, then defaults built into the code. The fixture ties one
 * document, radio information record and prompter into env, so a test sets the band, writes
 * default files, calls NewData and inspects those same objects. The last case stands apart: it
 * covers the .ted file that accompanies a .dat file in test mode.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/band_rules.h"
#include "data/band_table.h"
#include "data/dat_layout.h"
#include "data/data_compare.h"
#include "shell/newdoc/new_document.h"
#include "shell/newdoc/ted_files.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

using namespace tmk;
using tmk::test::ScriptedPrompter;
using tmk::test::TempFolder;

namespace {

// Members are built in declaration order: folders takes the paths of the two temporary folders,
// and env takes everything above it, so env has to stay last.
struct NewDocumentTest : ::testing::Test {
    TempFolder program, settings;
    Folders folders{program.path(), settings.path()};
    Document doc;
    RadioInfoRec info;
    ScriptedPrompter prompter;
    int sessionResets = 0, viewResets = 0;
    NewDocEnv env{doc, info, prompter, Language::English, folders, nullptr,
                  CalendarDate{2026, 3, 7, "2026-03-07"},
                  [this] { ++sessionResets; }, [this] { ++viewResets; }};

    // Call this before NewData. GetBandLimit has to run after the text is set, because it works
    // out the rest of the document's band data from it.
    void setBand(const char* band) {
        doc.gBandStr = band;
        GetBandLimit(doc);
    }
    // Encodes the record in the data file layout, so the file has the right length unless extra
    // adds bytes behind it. The std::string is built from a range, so zero bytes in the record do
    // not cut it short.
    void writeInit(const std::string& name, const RadioDataRec& rec, std::string extra = {}) {
        const auto b = EncodeDataFile(rec);
        program.write("Init/" + name, std::string(b.begin(), b.end()) + extra);
    }
    // Channel numbers start at 1 and the table at 0: a count of 30 fills CH[0] to CH[29] with
    // numbers 1 to 30. The count must fit the table, as the loop does not check it. The message
    // and VFO texts differ from the built-in defaults, which lets a test tell where a record came
    // from.
    static RadioDataRec FileRecord(int16_t band, int16_t count) {
        RadioDataRec r;
        r.Model.ModelCode = "RN572";
        r.Model.BandIndex = band;
        r.CHCount = count;
        for (int i = 0; i < count; ++i) {
            r.CH[static_cast<std::size_t>(i)].No = static_cast<int16_t>(i + 1);
            r.CH[static_cast<std::size_t>(i)].Duplex = 2;
            r.CH[static_cast<std::size_t>(i)].RxFre = "476.42500";
        }
        r.EmbMsg.Line1 = "from file";
        r.VFO.RxFre = "477.00000";
        return r;
    }
};

}  // namespace

// Nothing is written to Init here, and a missing default file is no error, so the prompter's log
// must stay empty.
TEST_F(NewDocumentTest, WithoutDefaultFilesTheBuiltInDefaults) {
    setBand("136 - 174 MHz");
    doc.gFileName = "old.dat";
    doc.gIsNewFile = false;
    doc.gRadioData.CH[5].No = 77;  // entries past the new table stay as they were
    NewData(env);
    EXPECT_TRUE(prompter.log.empty());
    EXPECT_EQ(doc.gFileName, "new.dat");
    EXPECT_TRUE(doc.gIsNewFile);
    EXPECT_EQ(sessionResets, 1);
    EXPECT_EQ(viewResets, 1);
    const RadioDataRec& d = doc.gRadioData;
    EXPECT_EQ(d.CHCount, 1);
    EXPECT_EQ(d.CH[0].No, 1);
    // The frequency is the middle of the band: (136 + 174) / 2 = 155.
    EXPECT_EQ(TrimNullStr(d.CH[0].RxFre), "155.00000");
    EXPECT_EQ(d.VFO.No, 0);
    EXPECT_EQ(TrimNullStr(d.VFO.RxFre), "155.00000");
    EXPECT_EQ(d.CH[5].No, 77);
    EXPECT_EQ(d.OptFeat.SquelchLevel, 4);
    EXPECT_EQ(d.OptFeat.VOXDelay, 30);
    EXPECT_EQ(d.OptFeat.TailEliminator, 2);
    EXPECT_EQ(d.OptFeat.WorkCH, 1);
    EXPECT_EQ(d.OptFeat.StartDisplayChar.raw(), "Hello ");
    EXPECT_EQ(d.KeyAssign.PF1Short, 4);
    EXPECT_EQ(d.ScanInfo.LookBackA, 20);
    EXPECT_EQ(d.DTMF.IntervalChar, 15);
    EXPECT_EQ(d.DTMF.AutodialMemory[15].Code.raw(), std::string(16, ' '));
    EXPECT_EQ(d.FleetSig.OwnFleet, 255);
    EXPECT_EQ(d.FleetSig.TxDelay, 400);
    // An empty text is stored as a null character followed by blanks up to the field's width, here
    // 1 + 31 = 32 characters. Comparing raw() checks the padding too, which TrimNullStr would
    // hide.
    EXPECT_EQ(d.EmbMsg.Line1.raw(), std::string("\0", 1) + std::string(31, ' '));
    EXPECT_EQ(d.FM.FMCH[0].raw(), "88.80 ");
    EXPECT_EQ(TrimNullStr(d.FM.FMCH[1]), "");
    EXPECT_EQ(d.FM.ScanFre.raw(), "88.80 ");
    // Both copies must match after NewData, or the untouched new document would count as changed.
    EXPECT_EQ(doc.gRadioDataFile, doc.gRadioData);
    EXPECT_TRUE(IsDataSame(doc));

    // The date in digits, 20260307, followed by 00000001.
    EXPECT_EQ(info.SerialNo.raw(), "2026030700000001");
    // The explicit length of 16 keeps the null character and the five blanks behind it; without it
    // the literal would end at the null.
    EXPECT_EQ(info.ProductDate.raw(), std::string("2026-03-07\0     ", 16));
    // The leading 03 is the month of the date in env; the next test gets 11 for November.
    EXPECT_EQ(info.MakeCode.raw(), "03-1-E-1");
    EXPECT_EQ(info.UserCode.raw(), "001A");
    // This is 3 for the 136 MHz band here and for the 400 MHz band in the next test, so it does
    // not follow the document's band.
    EXPECT_EQ(info.BandIndex, 3);
    EXPECT_EQ(info.Version, "V1.00");
    EXPECT_EQ(info.AreaCode, "0595");
    EXPECT_EQ(info.ModelCode, "RN572");
    EXPECT_EQ(TrimNullStr(info.Seller), "");
}

// Every built-in default of a new document, field by field, over a document
// whose every byte was something else before.
TEST_F(NewDocumentTest, EveryBuiltInDefault) {
    // The middle of this band is (400 + 480) / 2 = 440, the frequency expected below for the VFO
    // and channel 1.
    setBand("400 - 480 MHz");
    // A non-zero filler makes a default of 0 provable: a field that NewData skipped would keep the
    // filler instead of passing by chance.
    doc.gRadioData = DecodeDataFile(std::vector<uint8_t>(kDataFileSize, 0x5A));
    doc.gRadioDataFile = doc.gRadioData;
    // This has to be a copy, since NewData overwrites the document; the entries listed as
    // untouched are compared with it.
    const RadioDataRec before = doc.gRadioData;
    info.BandIndex = 0x5A5A;
    for (auto* text : {&info.SerialNo, &info.ProductDate, &info.MaintainDate, &info.DealerCode,
                       &info.StockDate, &info.SellDate, &info.Seller})
        *text = std::string(16, 'Z');
    info.MaintainNote = std::string(96, 'Z');
    info.MakeCode = "ZZZZZZZZ";
    info.UserCode = "ZZZZ";
    info.Version = info.ModelCode = info.AreaCode = "Z";
    // The text is deliberately not zero-padded. The serial number is built from the numbers and
    // pads the day to 04, while the date fields take the text as it stands.
    env.today = CalendarDate{2031, 11, 4, "2031/11/4"};

    NewData(env);
    EXPECT_TRUE(prompter.log.empty());
    const RadioDataRec& d = doc.gRadioData;
    const std::string nul(1, '\0');
    const std::string noCode(16, ' ');

    // The wide value type lets fields of different integer widths share one table.
    struct Number {
        const char* field;
        long long value, expected;
    };
// The macro turns the field's path into the name shown on failure and reads the value through d,
// so the table must be built after NewData has run.
#define N(field, expected) Number{#field, d.field, expected}
    const Number numbers[] = {
        N(CHCount, 1), N(VFO.No, 0), N(CH[0].No, 1),
        // function setup
        N(OptFeat.RxStep, 0), N(OptFeat.PriorityCH, 0), N(OptFeat.VoicePrompt, 1),
        N(OptFeat.CallResponse, 0), N(OptFeat.SquelchLevel, 4), N(OptFeat.BatterySave, 0),
        N(OptFeat.Beep, 0), N(OptFeat.CHShowType, 0), N(OptFeat.CancelOperation, 1),
        N(OptFeat.VOXOn, 0), N(OptFeat.VOXLevel, 0), N(OptFeat.VOXDelay, 30),
        N(OptFeat.VOXProceedTone, 1), N(OptFeat.BacklightColor, 0), N(OptFeat.Backlight, 0),
        N(OptFeat.EliminateSqTail, 0), N(OptFeat.TOT, 0), N(OptFeat.TOTWarning, 0),
        N(OptFeat.TOTRepressKey, 0), N(OptFeat.TOTReset, 0), N(OptFeat.InhibitInit, 0),
        N(OptFeat.StartDisplay, 0), N(OptFeat.WorkMode, 0), N(OptFeat.TailEliminator, 2),
        N(OptFeat.AlertUnlocked, 0), N(OptFeat.KeyLocked, 0), N(OptFeat.ScanDwell, 0),
        N(OptFeat.OffsetStep, 0), N(OptFeat.BandExtension, 1), N(OptFeat.CHLocked, 0),
        N(OptFeat.TBSTFre, 0), N(OptFeat.WorkCH, 1), N(OptFeat.AutodialMem, 1),
        N(OptFeat.ResetAllowed, 0),
        // keys
        N(KeyAssign.PF1Long, 1), N(KeyAssign.PF2, 0), N(KeyAssign.PF1Short, 4),
        // scan
        N(ScanInfo.PriorityMode, 0), N(ScanInfo.PriorityCH, 0), N(ScanInfo.LookBackA, 20),
        N(ScanInfo.LookBackB, 20), N(ScanInfo.RevertCH, 1), N(ScanInfo.DropoutDelay, 30),
        N(ScanInfo.TXDwell, 30),
        // DTMF settings
        N(DTMF.Speed, 20), N(DTMF.FirstDigitTime, 0), N(DTMF.FirstDigitDelay, 20),
        N(DTMF.StarHashTone, 0), N(DTMF.DCodeAssign, 0), N(DTMF.SideTone, 1),
        N(DTMF.DecodeType, 0), N(DTMF.DecodeResponse, 0), N(DTMF.AutoAnswer, 0),
        N(DTMF.IntervalChar, 15), N(DTMF.GroupCode, 0), N(DTMF.AutoResetTimer, 10),
        N(DTMF.BOTCode.Len, 0), N(DTMF.EOTCode.Len, 0), N(DTMF.StunCode.Len, 0),
        N(DTMF.KillCode.Len, 0),
        // FleetSig
        N(FleetSig.OwnFleet, 255), N(FleetSig.OwnID, 0), N(FleetSig.BaudRate, 0),
        N(FleetSig.TxDelay, 400), N(FleetSig.MsgTimer, 10), N(FleetSig.PTTSideTone, 1),
        N(FleetListCount, 0),
        // FM radio
        N(FM.Mode, 0), N(FM.UseRadio, 0), N(FM.WorkCH, 0), N(FM.SecondCH, 0),
        // untouched
        N(ReservedCount, before.ReservedCount), N(FleetList[7].ID, before.FleetList[7].ID),
        N(ReservedList[15].ResValue2, before.ReservedList[15].ResValue2),
        N(CH[1].No, before.CH[1].No),
    };
#undef N
    for (const auto& n : numbers) EXPECT_EQ(n.value, n.expected) << n.field;

    // The name is a std::string here because the loops below put some names together at run time.
    struct Text {
        std::string field;
        std::string raw, expected;
    };
// Takes raw(), so padding and null characters count in the comparison.
#define T(field, expected) Text{#field, d.field.raw(), expected}
    std::vector<Text> texts = {
        T(VFO.RxFre, "440.00000"), T(CH[0].RxFre, "440.00000"),
        T(OptFeat.StartDisplayChar, "Hello "),
        T(DTMF.BOTCode.Code, noCode), T(DTMF.EOTCode.Code, noCode), T(DTMF.StunCode.Code, noCode),
        T(DTMF.KillCode.Code, noCode),
        T(EmbMsg.Line1, nul + std::string(31, ' ')), T(EmbMsg.Line2, nul + std::string(31, ' ')),
        T(FM.FMCH[0], "88.80 "), T(FM.ScanFre, "88.80 "),
        T(ReservedList[0].ResText1, before.ReservedList[0].ResText1.raw()),
    };
    // The codes are 16 blanks without a leading null, unlike the empty texts elsewhere, and their
    // length is held apart in Len.
    for (std::size_t m = 0; m < d.DTMF.AutodialMemory.size(); ++m) {
        EXPECT_EQ(d.DTMF.AutodialMemory[m].Len, 0) << "autodial memory " << m + 1;
        texts.push_back({"DTMF.AutodialMemory " + std::to_string(m + 1), d.DTMF.AutodialMemory[m].Code.raw(), noCode});
    }
    // Starts at 1 because FMCH[0] holds the default station. The empty entries are a null and five
    // blanks, the same six characters as "88.80 ".
    for (std::size_t c = 1; c < d.FM.FMCH.size(); ++c)
        texts.push_back({"FM.FMCH " + std::to_string(c + 1), d.FM.FMCH[c].raw(), nul + "     "});
#undef T
#define T(field, expected) Text{#field, info.field.raw(), expected}
    // 9 characters of date, the null and 6 blanks fill the 16 characters of the field.
    const std::string date = "2031/11/4" + nul + "      ";
    texts.insert(texts.end(), {
        T(SerialNo, "2031110400000001"), T(ProductDate, date), T(MaintainDate, date),
        T(StockDate, date), T(SellDate, date), T(MakeCode, "11-1-E-1"), T(UserCode, "001A"),
        T(DealerCode, nul + std::string(15, ' ')), T(Seller, nul + std::string(15, ' ')),
        T(MaintainNote, nul + std::string(95, ' ')),
        Text{"Version", info.Version, "V1.00"}, Text{"AreaCode", info.AreaCode, "0595"},
        Text{"ModelCode", info.ModelCode, "RN572"},
    });
#undef T
    for (const auto& t : texts) EXPECT_EQ(t.raw, t.expected) << t.field;
    EXPECT_EQ(info.BandIndex, 3);
    EXPECT_EQ(doc.gRadioDataFile, doc.gRadioData);
}

// Two default files with different counts are present, so a count of 30 shows that the file of
// band 4 was taken and not that of band 2.
TEST_F(NewDocumentTest, TheBandsDefaultFileWithTheBandRules) {
    const RadioDataRec rec = FileRecord(4, 30);
    writeInit("RN572_4.dat", rec);
    writeInit("RN572_2.dat", FileRecord(2, 2));
    setBand("476 - 477.995 MHz");
    NewData(env);
    EXPECT_TRUE(prompter.log.empty());
    RadioDataRec expected = rec;
    // The rules are applied to the working record only. gRadioDataFile must keep the record as it
    // was read, so a change made by the rules shows up as a difference between the two.
    Apply476BandRules(expected);
    EXPECT_EQ(doc.gRadioData, expected);
    EXPECT_EQ(doc.gRadioDataFile, rec);
    EXPECT_EQ(doc.gRadioData.CHCount, 30);
    EXPECT_EQ(doc.gBandStr, "476 - 477.995 MHz");
    EXPECT_TRUE(doc.gIsNewFile);
}

// With no RN572_2.dat, the file of band 4 serves as a template: its settings and messages are
// kept, but its 30 channels are dropped, the band index becomes 2 and the VFO moves from 477 to
// the band's middle, 440.
TEST_F(NewDocumentTest, OtherBandsFallBackToTheTemplate) {
    writeInit("RN572_4.dat", FileRecord(4, 30));
    setBand("400 - 480 MHz");
    NewData(env);
    EXPECT_TRUE(prompter.log.empty());
    const RadioDataRec& d = doc.gRadioData;
    EXPECT_EQ(d.CHCount, 0);
    EXPECT_EQ(d.Model.BandIndex, 2);
    EXPECT_EQ(d.Model.ModelCode.raw(), "RN572");
    EXPECT_EQ(TrimNullStr(d.VFO.RxFre), "440.00000");
    EXPECT_EQ(TrimNullStr(d.EmbMsg.Line1), "from file");
    EXPECT_EQ(doc.gBandStr, "400 - 480 MHz");
    EXPECT_EQ(doc.gRadioDataFile, doc.gRadioData);

    // A model code that may not become a file name never names a file.
    writeInit("x_2.dat", FileRecord(2, 5));
    doc.gModelCode = "../x";
    // An empty name means that the band has no default file. NewData then takes the template, seen
    // by the count of 0 where the built-in defaults would give 1.
    EXPECT_EQ(InitFileName(doc), "");
    NewData(env);
    EXPECT_EQ(doc.gRadioData.CHCount, 0);
}

TEST_F(NewDocumentTest, DefaultFilesComeFromTheProgramFolderOnly) {
    // Files of the same names in the settings folder are not default files.
    for (const char* name : {"RN572_0.dat", "RN572_4.dat"}) {
        const auto b = EncodeDataFile(FileRecord(0, 7));
        settings.write(std::string("Init/") + name, std::string(b.begin(), b.end()));
    }
    setBand("136 - 174 MHz");
    NewData(env);
    // The count tells the sources apart: 1 comes from the built-in defaults, 7 would come from the
    // settings folder and 0 from a template.
    EXPECT_EQ(doc.gRadioData.CHCount, 1);
    EXPECT_EQ(TrimNullStr(doc.gRadioData.EmbMsg.Line1), "");
    EXPECT_EQ(doc.gRadioDataFile, doc.gRadioData);

    // A folder named like the band's default file is no file: the template is used.
    std::filesystem::create_directories(program / "Init/RN572_0.dat");
    writeInit("RN572_4.dat", FileRecord(4, 30));
    NewData(env);
    EXPECT_TRUE(prompter.log.empty());
    EXPECT_EQ(doc.gRadioData.CHCount, 0);
    // The template was written with band 4, so the index must be replaced by that of the
    // document's band.
    EXPECT_EQ(doc.gRadioData.Model.BandIndex, 0);
    EXPECT_EQ(TrimNullStr(doc.gRadioData.EmbMsg.Line1), "from file");
}

// Five surplus bytes make the file too long. It is refused as a whole, so its 3 channels must not
// appear, and the user gets exactly one message.
TEST_F(NewDocumentTest, WrongLengthDefaultFileIsReported) {
    writeInit("RN572_0.dat", FileRecord(0, 3), "extra");
    setBand("136 - 174 MHz");
    NewData(env);
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"file version error."}));
    EXPECT_EQ(doc.gRadioData.CHCount, 1);  // the built-in defaults stay
}

// The companion takes the data file's name with the extension .ted. Test mode is switched on
// before saving so that the test data goes with the record.
TEST(CompanionTedFiles, OpenAndSaveCarryTheTestData) {
    TempFolder dir;
    Document doc;
    doc.gTestMode = true;
    doc.gTestData = {9, 8, 7};
    doc.gFileName = dir / "radio.dat";
    ScriptedPrompter prompter;
    CompanionTedFiles ted;
    DataFileEnv env{doc, prompter, Language::English, nullptr, &ted};
    ASSERT_TRUE(SaveDataFile(env));
    // The file holds 16 bytes: the three set above and 13 zeros.
    EXPECT_EQ(TempFolder::read(dir / "radio.ted"), std::string("\x09\x08\x07", 3) + std::string(13, '\0'));
    // Cleared first, so the values checked below can only have come from the file.
    doc.gTestData = {};
    ASSERT_TRUE(OpenDataFile(env, dir / "radio.dat"));
    EXPECT_EQ(doc.gTestData, (TestDataBlock{9, 8, 7}));
    // A companion that cannot be written is reported.
    std::filesystem::remove(dir / "radio.ted");
    // A folder in the companion's place makes writing it fail, even where file permissions would
    // not stop the write.
    std::filesystem::create_directory(dir / "radio.ted");
    doc.gTestData[0] = 1;
    EXPECT_FALSE(SaveDataFile(env));
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"file error."}));
    // A failed companion fails the whole save, and the document must still count as changed so
    // that the edit is not taken for stored.
    EXPECT_TRUE(IsDataChanged(doc));
}
