// TMK27P's start-up, its data file and its settings files when storage
// misbehaves: a named pipe in a file's place, a file-size limit (as a full
// disk), a read-only settings folder, a folder in a settings file's place.
// Each case runs the program's own start-up and file operations in a child
// process with a time limit, so a call that blocks fails the case instead of
// hanging the test run; the child checks what the program shows and keeps,
// the test checks what is on disk afterwards.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>

#include "comm/test_data.h"
#include "data/data_compare.h"
#include "data/data_file.h"
#include "shell/document_store.h"
#include "lang/lang_file.h"
#include "lang/messages.h"
#include "platform/small_file.h"
#include "shell/startup.h"
#include "support/child_process.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

namespace tmk::test {
namespace {

namespace fs = std::filesystem;

// The settings notice naming the folder, or the file, that stands in the way.
std::string FolderNotice(const std::string& folder) {
    return msg::SettingsNotKeptText(Language::English, {SettingsFault::Folder, folder});
}
std::string FileNotice(const std::string& file) {
    return msg::SettingsNotKeptText(Language::English, {SettingsFault::File, file});
}

struct NoWindows : DocumentWindows {
    void ShowChannelGrid() override {}
    void SetCaption() override {}
    void Change_Language() override {}
    void CascadeChildren() override {}
};

// A program folder (a copy of the shipped files) and a settings folder.
struct Disk {
    TempFolder programTmp, settingsTmp;
    std::string program = programTmp / "share";
    std::string settings = settingsTmp / "tmk27p";
    Folders folders{program, settings};
    Disk() {
        fs::copy(TMK_TEST_SHARE_DIR, program, fs::copy_options::recursive);
        fs::create_directory(settings);
        for (const std::string& p : {programTmp.path(), settingsTmp.path(), settings}) ::chmod(p.c_str(), 0755);
    }
    std::string S(const std::string& rel) const { return settings + "/" + rel; }
    std::string P(const std::string& rel) const { return program + "/" + rel; }
    void write(const std::string& path, const std::string& bytes) const {
        fs::create_directories(fs::path(path).parent_path());
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    void fifo(const std::string& path) const {
        fs::create_directories(fs::path(path).parent_path());
        fs::remove(path);
        ::mkfifo(path.c_str(), 0666);
    }
};

// One run of the program inside the child.
struct ProgramRun {
    const Disk& disk;
    AppState state;
    ScriptedPrompter prompter;
    ProgramDocumentStore documents{disk.folders};
    NoWindows windows;
    std::string failed;

    explicit ProgramRun(const Disk& d) : disk(d) {
        state.settingsNotice.show = [this](const SettingsFailure& failure) {
            prompter.ask(msg::SettingsNotKeptText(Language::English, failure), PromptButtons::OK);
        };
    }
    void start() {
        StartupEnv env{disk.folders, prompter, false, [](int) { return true; }, [] { return 1; }};
        StartBeforeMainWindow(state, env, documents);
        StartAfterMainWindow(state, disk.folders);
    }
    bool save() { return documents.SaveDataFile(state, prompter, windows); }
    void close() { documents.SaveSetting(state); }
    void check(bool ok, const std::string& what) {
        if (!ok && failed.empty()) failed = what;
    }
    void messages(const std::vector<std::string>& expected) {
        std::string shown;
        for (const auto& t : prompter.texts()) shown += "[" + t + "]";
        check(prompter.texts() == expected, "messages shown: " + shown);
    }
    // The child's exit code: 0 when every check held.
    int result() const {
        if (failed.empty()) return 0;
        std::fprintf(stderr, "child: %s\n", failed.c_str());
        return 1;
    }
};

// Snapshots of files, to find out whether anything on disk changed.
std::map<std::string, std::string> Snapshot(const std::vector<std::string>& paths) {
    std::map<std::string, std::string> m;
    for (const auto& p : paths) m[p] = fs::is_regular_file(p) ? TempFolder::read(p) : std::string("(none)");
    return m;
}

void ExpectChildPassed(const ChildResult& r) {
    EXPECT_TRUE(r.exited) << "blocked or ended by signal " << r.signal;
    EXPECT_EQ(r.code, 0);
}

std::string Marker() { return std::string(kDefaultTestModeMarker); }

// The program's start-up, then `body`, in a child with a time limit.
ChildResult StartInChild(const Disk& disk, const std::function<void(ProgramRun&)>& body) {
    return RunInChild(
        [&] {
            ProgramRun run(disk);
            run.start();
            body(run);
            return run.result();
        },
        false, 10);
}

}  // namespace

// Every file the program reads or writes, replaced by a named pipe: nothing
// blocks, each takes the failure path of a file that cannot be read, and the
// pipe is neither read nor replaced.
TEST(StorageFaults, ANamedPipeInAnyFilesPlaceBlocksNothing) {
    struct Case {
        const char* name;
        std::function<std::string(const Disk&)> pipe;  // which file becomes a pipe
        std::function<void(ProgramRun&)> body;                 // after the start-up
    };
    const Case cases[] = {
        {"Setting.ini", [](const Disk& d) { return d.S("Setting.ini"); },
         [](ProgramRun& r) {
             r.check(r.state.gSetting == SettingRec{}, "flags");
             r.close();
             r.messages({FileNotice(r.disk.S("Setting.ini"))});
         }},
        {"Habit.ini", [](const Disk& d) { return d.S("Habit.ini"); },
         [](ProgramRun& r) {
             r.check(r.state.gHabit.UseOffsetTx == -1, "habit failure path");
             r.messages({});
         }},
        {"BatchFun.ini", [](const Disk& d) { return d.S("BatchFun.ini"); },
         [](ProgramRun& r) {
             BatchFunRec defaults{};
             DefaultBatchFun(defaults);
             r.check(r.state.gBatchFun == defaults, "batch defaults");
             r.messages({FileNotice(r.disk.S("BatchFun.ini"))});
         }},
        {"TestData.ini", [](const Disk& d) { return d.S("TestData.ini"); },
         [](ProgramRun& r) {
             r.check(!r.state.doc.gTestMode, "factory mode off");
             r.messages({});
         }},
        {"language/mysetup.ini", [](const Disk& d) { return d.S("language/mysetup.ini"); },
         [](ProgramRun& r) {
             r.check(r.state.comm.gMaxLinkTimers == 3 && r.state.comm.gStopBits == 1, "serial defaults");
             r.messages({FileNotice(r.disk.S("language/mysetup.ini"))});
         }},
        {"dec.tbl", [](const Disk& d) { return d.S("dec.tbl"); },
         [](ProgramRun& r) { r.messages({"Read dec.TBL File Error!"}); }},
        {"shipped language file", [](const Disk& d) { return d.P("language/english.ini"); },
         [](ProgramRun& r) {
             r.check(GetLangText(r.disk.folders, "english.ini", 10000, CodePage::Windows1252).empty(), "empty text");
             r.messages({});
         }},
        {"shipped default data file", [](const Disk& d) { return d.P("Init/RN572_4.dat"); },
         [](ProgramRun& r) {
             r.check(IsDataSame(r.state.doc), "a document all the same");
             r.messages({});
         }},
        {"data file opened", [](const Disk& d) { return d.S("radio.dat"); },
         [](ProgramRun& r) {
             r.check(!r.documents.OpenDataFile(r.state, r.prompter, r.windows, r.disk.S("radio.dat")), "open");
             r.check(r.state.doc.gFileName == "new.dat", "file name kept");
             r.messages({"file error."});
         }},
        {"data file saved", [](const Disk& d) { return d.S("radio.dat"); },
         [](ProgramRun& r) {
             r.state.doc.gRadioData.EmbMsg.Line1 = "changed";
             r.state.doc.gFileName = r.disk.S("radio.dat");
             r.check(!r.save(), "save");
             r.check(IsDataChanged(r.state.doc), "still modified");
             r.messages({"file error."});
         }},
        {"companion *.ted of a data file", [](const Disk& d) {
             d.write(d.S("TestData.ini"), Marker());
             d.write(d.S("radio.dat"), std::string(11185, '\0'));
             return d.S("radio.ted");
         },
         [](ProgramRun& r) {
             r.check(r.state.doc.gTestMode, "factory mode on");
             r.state.doc.gTestData[0] = 42;
             r.state.doc.gTestDataFile = r.state.doc.gTestData;
             r.check(r.documents.OpenDataFile(r.state, r.prompter, r.windows, r.disk.S("radio.dat")), "open");
             r.check(r.state.doc.gTestData[0] == 42, "test data kept");
             r.state.doc.gTestData[0] = 7;
             r.check(!r.save(), "save");
             r.check(IsDataChanged(r.state.doc), "test data still modified");
             r.messages({"file error."});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Disk disk;
        const std::string pipe = c.pipe(disk);
        disk.fifo(pipe);
        ExpectChildPassed(StartInChild(disk, c.body));
        struct stat st {};
        EXPECT_TRUE(::lstat(pipe.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) << "the pipe was replaced";
    }
}

// Every small file of the program (settings, record and language files,
// dec.tbl) larger than 1 MiB is no file of the program: it takes the failure
// path of a file that cannot be read, at once, and is neither read into
// memory nor written over; a large file within the limit is read.
TEST(StorageFaults, SmallFilesOverTheLimitTakeTheirFailurePath) {
    const std::string over(kSmallFileMax, ';');  // comment lines or padding: over the limit after anything
    const auto Lines = [](std::size_t bytes) {
        std::string s;
        while (s.size() + 12 <= bytes) s += "; padding\r\n";
        return s;
    };
    struct Case {
        const char* name;
        std::string file;  // relative to the settings folder ("@" the program folder)
        std::string content;
        std::function<void(ProgramRun&)> body;  // after the start-up
        bool kept;                              // the file must stay as it was
    };
    const std::string marker = Marker();
    const Case cases[] = {
        {"Setting.ini", "Setting.ini", std::string(12, '\1') + over,
         [](ProgramRun& r) {
             r.check(r.state.gSetting == SettingRec{}, "flags 0");
             r.close();
             r.messages({FileNotice(r.disk.S("Setting.ini"))});
         },
         true},
        {"Habit.ini", "Habit.ini", std::string(10, '\0') + over,
         [](ProgramRun& r) {
             r.check(r.state.gHabit.UseOffsetTx == -1, "habit failure path");
             r.messages({});
         },
         true},
        {"BatchFun.ini", "BatchFun.ini", std::string(21, '\1') + over,
         [](ProgramRun& r) {
             r.check(r.state.gBatchFun == BatchFunRec{}, "what it held");
             r.messages({});
         },
         true},
        {"TestData.ini", "TestData.ini", marker + std::string(kSmallFileMax, ' '),
         [](ProgramRun& r) {
             r.check(!r.state.doc.gTestMode, "factory mode off");
             r.messages({});
         },
         true},
        {"language/mysetup.ini", "language/mysetup.ini",
         "[language]\r\nStopBit=2\r\nMaxLinkTimers=9\r\n" + over,
         [](ProgramRun& r) {
             r.check(r.state.comm.gMaxLinkTimers == 3 && r.state.comm.gStopBits == 1, "serial defaults");
             r.messages({FileNotice(r.disk.S("language/mysetup.ini"))});
         },
         true},
        {"language/mysetup.ini within the limit", "language/mysetup.ini",
         Lines(kSmallFileMax - 64) + "[language]\r\nStopBit=2\r\nMaxLinkTimers=9\r\n",
         [](ProgramRun& r) {
             r.check(r.state.comm.gMaxLinkTimers == 9 && r.state.comm.gStopBits == 2, "serial settings read");
             r.messages({});
         },
         false},
        {"dec.tbl", "dec.tbl", std::string(107, '\1') + over,
         [](ProgramRun& r) { r.messages({"Read dec.TBL File Error!"}); }, true},
        {"language file", "@language/english.ini", "[CHBatch]\r\n10000=Batch\r\n" + over,
         [](ProgramRun& r) {
             r.check(GetLangText(r.disk.folders, "english.ini", 10000, CodePage::Windows1252).empty(), "empty text");
             r.messages({});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Disk disk;
        const std::string path = c.file[0] == '@' ? disk.P(c.file.substr(1)) : disk.S(c.file);
        disk.write(path, c.content);
        ExpectChildPassed(StartInChild(disk, c.body));
        if (c.kept) {
            EXPECT_TRUE(TempFolder::read(path) == c.content) << "the file was changed";
        }
    }
}

// Storage faults while the program keeps its files: the user is told where
// the program has a message ("file error." for a data file, once per run for
// settings that cannot be kept), the program goes on with what it has,
// nothing on disk is damaged, and an unsaved document stays modified.
TEST(StorageFaults, FullDiskReadOnlyFolderAndFolderInAFilesPlace) {
    const std::string oldDat(11185, 'D');
    const std::string oldSetting("\1\0\0\0\0\0\1\0\0\0\0\0", 12);
    const std::string oldHabit("\1\0\0\0\0\0\0\0\xff\xff", 10);
    const std::string oldMySetup = "[language]\r\nIsFirstRun=1\r\ncomPort=7\r\nStopBit=2\r\n";
    struct Case {
        const char* name;
        bool asUser;                                     // as an ordinary user (root ignores permissions)
        std::function<void(const Disk&)> setup;
        std::function<void(ProgramRun&)> body;                  // runs the start-up itself
        std::function<std::vector<std::string>(const Disk&)> kept;  // files that must not change
    };
    const Case cases[] = {
        {"data file, file-size limit", false,
         [&](const Disk& d) { d.write(d.S("radio.dat"), oldDat); },
         [](ProgramRun& r) {
             r.start();
             r.state.doc.gRadioData.EmbMsg.Line1 = "changed";
             r.state.doc.gFileName = r.disk.S("radio.dat");
             LimitFileSize(4096);
             r.check(!r.save(), "save");
             r.check(IsDataChanged(r.state.doc), "still modified");
             r.messages({"file error."});
         },
         [](const Disk& d) { return std::vector<std::string>{d.S("radio.dat")}; }},
        // In factory mode the data file and its companion are saved together
        // or not at all. The size limit lets the data file be written and
        // fails the companion after it (as a full disk would): the data file
        // is put back, or removed where the save created it.
        {"*.ted, file-size limit", false,
         [&](const Disk& d) {
             d.write(d.S("TestData.ini"), Marker());
             d.write(d.S("radio.ted"), std::string(20000, 'T'));
             d.write(d.S("radio.dat"), oldDat + "tail");
         },
         [](ProgramRun& r) {
             r.start();
             r.state.doc.gTestData[3] = 9;
             r.state.doc.gFileName = r.disk.S("radio.dat");
             LimitFileSize(16384);  // the data file fits, the .ted file with its tail does not
             r.check(!r.save(), "save");
             r.check(IsDataChanged(r.state.doc), "test data still modified");
             r.messages({"file error."});
         },
         [](const Disk& d) { return std::vector<std::string>{d.S("radio.ted"), d.S("radio.dat")}; }},
        {"*.ted, file-size limit, a new data file", false,
         [&](const Disk& d) {
             d.write(d.S("TestData.ini"), Marker());
             d.write(d.S("radio.ted"), std::string(20000, 'T'));
         },
         [](ProgramRun& r) {
             r.start();
             r.state.doc.gFileName = r.disk.S("radio.dat");
             LimitFileSize(16384);
             r.check(!r.save(), "save");
             r.check(r.state.doc.gIsNewFile, "still untitled");
             r.messages({"file error."});
         },
         [](const Disk& d) { return std::vector<std::string>{d.S("radio.ted"), d.S("radio.dat")}; }},
        // A companion that cannot be written at all (a folder in its place, a
        // read-only file) fails the save before the data file is touched.
        {"*.ted is a folder", false,
         [&](const Disk& d) {
             d.write(d.S("TestData.ini"), Marker());
             fs::create_directories(d.S("radio.ted"));
             d.write(d.S("radio.dat"), oldDat);
         },
         [](ProgramRun& r) {
             r.start();
             r.state.doc.gRadioData.EmbMsg.Line1 = "changed";
             r.state.doc.gFileName = r.disk.S("radio.dat");
             r.state.doc.gIsNewFile = false;
             r.check(!r.save(), "save");
             r.check(IsDataChanged(r.state.doc), "still modified");
             r.messages({"file error."});
         },
         [](const Disk& d) { return std::vector<std::string>{d.S("radio.dat")}; }},
        {"*.ted read-only", true,
         [&](const Disk& d) {
             d.write(d.S("TestData.ini"), Marker());
             d.write(d.S("radio.ted"), std::string(16, 'T'));
             d.write(d.S("radio.dat"), oldDat);
             ::chmod(d.S("radio.ted").c_str(), 0444);
             for (const std::string& p : {d.settings, d.S("radio.ted"), d.S("radio.dat")}) GiveToChild(p);
         },
         [](ProgramRun& r) {
             r.start();
             r.state.doc.gTestData[3] = 9;
             r.state.doc.gFileName = r.disk.S("radio.dat");
             r.state.doc.gIsNewFile = false;
             r.check(!r.save(), "save");
             r.check(IsDataChanged(r.state.doc), "still modified");
             r.messages({"file error."});
         },
         [](const Disk& d) { return std::vector<std::string>{d.S("radio.ted"), d.S("radio.dat")}; }},
        {"Setting.ini, file-size limit", false,
         [&](const Disk& d) { d.write(d.S("Setting.ini"), oldSetting); },
         [](ProgramRun& r) {
             r.start();
             r.check(r.state.gSetting.RadioFlag[0] == 1 && r.state.gSetting.RadioFlag[3] == 1, "flags read");
             r.state.gSetting.RadioFlag[5] = 1;
             LimitFileSize(0);
             r.close();
             r.messages({FolderNotice(r.disk.settings)});
         },
         [](const Disk& d) { return std::vector<std::string>{d.S("Setting.ini")}; }},
        {"Habit.ini, BatchFun.ini and mysetup.ini, file-size limit", false,
         [&](const Disk& d) {
             d.write(d.S("Habit.ini"), oldHabit);
             d.write(d.S("language/mysetup.ini"), oldMySetup);
         },
         [](ProgramRun& r) {
             LimitFileSize(0);
             r.start();
             r.check(r.state.gHabit.PasteNoPrompt == 1 && r.state.gHabit.UseOffsetTx == -1, "habit read");
             r.check(r.state.comm.gComPort == 7 && r.state.comm.gStopBits == 2, "serial settings read");
             BatchFunRec defaults{};
             DefaultBatchFun(defaults);
             r.check(r.state.gBatchFun == defaults, "batch defaults");
             r.close();
             r.messages({FolderNotice(r.disk.S("language"))});  // once, however many settings files failed
         },
         [](const Disk& d) {
             // (Setting.ini is created empty at start, as a missing one always is.)
             return std::vector<std::string>{d.S("Habit.ini"), d.S("language/mysetup.ini"), d.S("BatchFun.ini")};
         }},
        {"read-only settings folder", true,
         [&](const Disk& d) {
             d.write(d.S("Setting.ini"), oldSetting);
             d.write(d.S("language/mysetup.ini"), oldMySetup);
             ::chmod(d.S("language").c_str(), 0555);
             ::chmod(d.settings.c_str(), 0555);
             // The user's own folder, made read-only: read, never written.
             for (const std::string& p : {d.settings, d.S("language")}) GiveToChild(p);
         },
         [](ProgramRun& r) {
             r.start();
             r.check(r.state.comm.gComPort == 7, "serial settings read");
             r.check(r.state.gSetting.RadioFlag[0] == 1, "flags read");
             r.state.gSetting.RadioFlag[5] = 1;
             r.close();
             r.messages({FolderNotice(r.disk.S("language"))});
         },
         [](const Disk& d) {
             return std::vector<std::string>{d.S("Setting.ini"), d.S("language/mysetup.ini"), d.S("BatchFun.ini"),
                                             d.S("Habit.ini")};
         }},
        {"settings files that are folders", false,
         [&](const Disk& d) {
             fs::create_directories(d.S("Setting.ini"));
             fs::create_directories(d.S("language/mysetup.ini"));
         },
         [](ProgramRun& r) {
             r.start();
             r.check(r.state.gSetting == SettingRec{}, "flags");
             r.check(r.state.comm.gMaxLinkTimers == 3, "serial defaults");
             r.state.gSetting.RadioFlag[1] = 1;
             r.close();
             r.messages({FileNotice(r.disk.S("language/mysetup.ini"))});
         },
         [](const Disk&) { return std::vector<std::string>{}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Disk disk;
        c.setup(disk);
        const auto before = Snapshot(c.kept(disk));
        ExpectChildPassed(RunInChild(
            [&] {
                ProgramRun run(disk);
                c.body(run);
                return run.result();
            },
            c.asUser, 10));
        ::chmod(disk.settings.c_str(), 0755);
        if (fs::exists(disk.S("language"))) ::chmod(disk.S("language").c_str(), 0755);
        EXPECT_EQ(Snapshot(c.kept(disk)), before);
        for (const auto& e : fs::recursive_directory_iterator(disk.settings))
            EXPECT_NE(e.path().filename().string().rfind(".tmk", 0), 0u) << "temporary file left: " << e.path();
        if (std::string(c.name) == "settings files that are folders") {
            EXPECT_TRUE(fs::is_directory(disk.S("Setting.ini")));
            EXPECT_TRUE(fs::is_directory(disk.S("language/mysetup.ini")));
        }
    }
}

}  // namespace tmk::test
