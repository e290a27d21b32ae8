// The small record files on any content: Setting.ini, Habit.ini,
// BatchFun.ini, the factory-mode switch TestData.ini, a data file's *.ted
// companion and dec.tbl. The first byte chooses the file. What is read must
// write back and read again the same, and a longer file keeps its tail.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const int which = in.below(6);
    const std::string content = in.rest();
    switch (which) {
        case 0: {
            const std::string path = fuzz::WriteScratch("Setting.ini", content);
            const SettingRec rec = ReadSettingFile(path);
            FUZZ_CHECK(WriteSettingFile(path, rec));
            FUZZ_CHECK(ReadSettingFile(path) == rec);
            CheckTail(path, content, 12);
            break;
        }
        case 1: {
            const std::string path = fuzz::WriteScratch("Habit.ini", content);
            (void)LoadHabit(path);
            break;
        }
        case 2: {
            fuzz::WriteScratch("settings/BatchFun.ini", content);
            const Folders folders(fuzz::ScratchPath("program"), fuzz::ScratchPath("settings"));
            BatchFunRec rec{};
            LoadBatchFun(rec, folders);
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
            break;
        }
        case 4: {
            const std::string ted = fuzz::WriteScratch("file.ted", content);
            TestDataBlock block{};
            CompanionTedFiles files;
            files.LoadTestDataFile(fuzz::ScratchPath("file.dat"), block);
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
            (void)ReadDecTbl(path, prompter, table);
            break;
        }
    }
    return 0;
}
