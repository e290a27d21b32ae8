// The small record files on any content: Setting.ini (12 bytes), Habit.ini
// (10), BatchFun.ini (21), the factory-mode switch TestData.ini (a record of
// 128), a data file's *.ted companion (16) and dec.tbl (107). The first byte
// chooses the file, the second can set its length near the record's (see
// SizedContent). A record file gives the bytes it holds, and zeros for the
// bytes a short file lacks; dec.tbl of fewer than 107 bytes is an error; what
// is read writes back and reads again the same, and a longer file keeps its
// tail.
#include <string>

#include "channels/batch_fun.h"
#include "channels/dec_tbl.h"
#include "comm/test_data.h"
#include "data/document.h"
#include "data/setting_records.h"
#include "fuzz_support.h"
#include "platform/folders.h"
#include "shell/newdoc/ted_files.h"
#include "support/scripted_prompter.h"

using namespace tmk;

namespace {

// The file's bytes after the first n stayed as they were.
void CheckTail(const std::string& path, const std::string& before, std::size_t n) {
    const std::string after = fuzz::ReadScratch(path);
    if (before.size() > n) FUZZ_CHECK(after.size() == before.size() && after.compare(n, std::string::npos, before, n) == 0);
    else FUZZ_CHECK(after.size() == n);
}

// The first record of n bytes of a file: what it holds, zeros for what a short file lacks.
std::string Record(const std::string& content, std::size_t n) {
    std::string r = content.substr(0, n);
    r.resize(n, '\0');
    return r;
}

// Little-endian int16 number i of the record.
int16_t Int16At(const std::string& record, std::size_t i) {
    return static_cast<int16_t>(static_cast<uint8_t>(record[2 * i]) | static_cast<uint8_t>(record[2 * i + 1]) << 8);
}

constexpr std::size_t kRecordSizes[] = {12, 10, kBatchFunSize, 128, 16, kDecTblSize};

}  // namespace

TMK_FUZZ_SIZE_CHOICE_MUTATOR(1)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const int which = in.below(6);
    const uint8_t sizeChoice = in.byte();
    const std::string content = fuzz::SizedContent(sizeChoice, in.rest(), kRecordSizes[which]);
    const std::string record = Record(content, kRecordSizes[which]);
    switch (which) {
        case 0: {
            const std::string path = fuzz::WriteScratch("Setting.ini", content);
            const SettingRec rec = ReadSettingFile(path);
            for (std::size_t i = 0; i < 6; ++i) FUZZ_CHECK(rec.RadioFlag[i] == Int16At(record, i));
            FUZZ_CHECK(WriteSettingFile(path, rec));
            FUZZ_CHECK(ReadSettingFile(path) == rec);
            CheckTail(path, content, 12);
            break;
        }
        case 1: {
            const std::string path = fuzz::WriteScratch("Habit.ini", content);
            const HabitRec rec = LoadHabit(path);
            FUZZ_CHECK(rec.PasteNoPrompt == Int16At(record, 0) && rec.PasteInsert == Int16At(record, 1) &&
                       rec.DeleteNoPrompt == Int16At(record, 2) && rec.DeleteChannel == Int16At(record, 3) &&
                       rec.UseOffsetTx == Int16At(record, 4));
            FUZZ_CHECK(fuzz::ReadScratch(path) == content);  // only read
            break;
        }
        case 2: {
            fuzz::WriteScratch("settings/BatchFun.ini", content);
            const Folders folders(fuzz::ScratchPath("program"), fuzz::ScratchPath("settings"));
            BatchFunRec rec{};
            LoadBatchFun(rec, folders);
            // What a short file lacks is the program's choice; what it holds is read.
            for (std::size_t i = 0; i < std::min(content.size(), rec.size()); ++i)
                FUZZ_CHECK(rec[i] == static_cast<uint8_t>(content[i]));
            FUZZ_CHECK(SaveBatchFun(rec, folders));
            BatchFunRec again{};
            LoadBatchFun(again, folders);
            FUZZ_CHECK(again == rec);
            CheckTail(fuzz::ScratchPath("settings/BatchFun.ini"), content, kBatchFunSize);
            break;
        }
        case 3: {
            const std::string path = fuzz::WriteScratch("TestData.ini", content);
            Document doc;
            InitTestMode(doc, path);
            // The marker alone, or followed by blanks and NULs (those of a
            // short file too), and nothing else before the first NUL.
            std::string text = record.substr(0, record.find('\0'));
            text.erase(text.find_last_not_of(' ') + 1);
            FUZZ_CHECK(doc.gTestMode == (text == kDefaultTestModeMarker));
            FUZZ_CHECK(doc.gTestData == TestDataBlock{} && doc.gTestDataFile == TestDataBlock{});
            break;
        }
        case 4: {
            const std::string ted = fuzz::WriteScratch("file.ted", content);
            TestDataBlock block{};
            CompanionTedFiles files;
            files.LoadTestDataFile(fuzz::ScratchPath("file.dat"), block);
            FUZZ_CHECK(std::string(block.begin(), block.end()) == record);
            FUZZ_CHECK(files.SaveTestDataFile(fuzz::ScratchPath("file.dat"), block));
            TestDataBlock again{};
            FUZZ_CHECK(LoadTedFile(ted, again) && again == block);
            CheckTail(ted, content, block.size());
            break;
        }
        default: {
            const std::string path = fuzz::WriteScratch("dec.tbl", content);
            test::ScriptedPrompter prompter;
            DCSCodeTable table{};
            const bool read = ReadDecTbl(path, prompter, table);
            if (content.size() < kDecTblSize) {
                FUZZ_CHECK(!read && prompter.log.size() == 1 && prompter.log[0].text == "Read dec.TBL File Error!");
                FUZZ_CHECK(table == DCSCodeTable{});
            } else {
                FUZZ_CHECK(read && prompter.log.empty());
                for (int i = 0; i < kDCSCodeCount; ++i)
                    FUZZ_CHECK(table[static_cast<std::size_t>(i)] ==
                               static_cast<uint8_t>(content[static_cast<std::size_t>(i)]) + (i >= 50 ? 256 : 0));
            }
            break;
        }
    }
    return 0;
}
