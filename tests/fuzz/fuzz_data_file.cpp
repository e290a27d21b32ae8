// The *.dat decoder through OpenDataFile (and as a per-band default file) on
// any file, followed by what a user then does with the document: the channel
// grid fills its rows (the real window, offscreen), with every fourth input
// the channel editor on one of the grid's rows and the settings editors of
// the document's band open on it too and commit, the record is checked for a
// write and built into the radio image when it passes, and the document is
// saved and opened again.
// A file opens exactly when it holds at least one record (a shorter one
// gives "file version error."), and as a default file exactly when it holds
// one record; a damaged file never crashes a later operation; a file that does
// not open or load changes nothing; a save keeps the bytes after the record
// and reads back as the record saved. The input's second byte can set the
// file's length near the record's (see SizedContent).
#include <QApplication>
#include <cstdlib>
#include <memory>

#include "channels/band476.h"
#include "channels/ui/channel_edit_window.h"
#include "channels/ui/channel_grid_window.h"
#include "comm/image_build.h"
#include "comm/write_check.h"
#include "data/dat_layout.h"
#include "data/data_file.h"
#include "fuzz_support.h"
#include "lang/messages.h"
#include "platform/code_page.h"
#include "settings/ui/dtmf_window.h"
#include "settings/ui/emb_msg_window.h"
#include "settings/ui/key_assign_window.h"
#include "settings/ui/opt_features_window.h"
#include "settings/ui/radio_window.h"
#include "support/scripted_prompter.h"

using namespace tmk;

namespace {

// The main window's part of an open: the channel grid, open already (one
// per language and TX/offset mode, kept for the whole run as the main window
// keeps it) or opened now, shows the new document.
struct GridWindows : DocumentWindows {
    Document doc;
    test::ScriptedPrompter prompter;
    Language language;
    bool useOffsetTx;
    std::shared_ptr<ChannelWindows> hub = std::make_shared<ChannelWindows>();
    std::unique_ptr<ChannelGridWindow> grid;
    GridWindows(Language l, bool offset) : language(l), useOffsetTx(offset) {}
    void ShowChannelGrid() override {
        if (!grid) {
            ChannelGridWindow::Hooks hooks;
            hooks.windows = hub;
            grid = std::make_unique<ChannelGridWindow>(doc, language, useOffsetTx, prompter, hooks);
            grid->setAttribute(Qt::WA_DeleteOnClose, false);
        }
        grid->SetGridData();
    }
    void SetCaption() override {}
    void Change_Language() override {}
    void CascadeChildren() override {}
};

GridWindows& WindowsFor(uint8_t mode) {
    static GridWindows all[4] = {{Language::English, false}, {Language::Chinese, false},
                                 {Language::English, true}, {Language::Chinese, true}};
    GridWindows& w = all[mode & 3];
    w.hub->editor = nullptr;
    w.doc = Document();
    w.prompter.log.clear();
    return w;
}

// The editors a user opens on the document, each showing it and committing
// its pending edit: the channel editor on a row of the grid, and the settings
// editors the document's band offers.
void OpenEditors(GridWindows& w, fuzz::Input& in) {
    Document& doc = w.doc;
    const int rows = w.grid->gridRows(), fixed = w.grid->fixedRows();
    w.hub->gGridRow = static_cast<int16_t>(fixed + in.below(std::max(1, rows - fixed)));
    const CodePage page = w.language == Language::Chinese ? CodePage::GB18030 : CodePage::Windows1252;
    {
        ChannelEditWindow editor(doc, w.language, w.useOffsetTx, w.prompter, w.hub, page);
        w.hub->editor = &editor;
        editor.SetGridEditData(true);
        editor.commitPendingEdit();
        w.hub->editor = nullptr;
    }
    OptFeaturesWindow(doc, w.language, in.byte() & 1, page).commitPendingEdit();
    KeyAssignWindow(doc, w.language).commitPendingEdit();
    EmbMsgWindow(doc, w.language, page).commitPendingEdit();
    RadioWindow(doc, w.language).commitPendingEdit();
    if (!IsBand476(doc)) DtmfWindow(ChannelContext{doc, w.prompter, w.language, w.hub.get()}).commitPendingEdit();
    w.grid->SetGridData();
}

// The record holds the file's bytes; only a channel count outside 0..128 is
// brought into that range, so that no loop over the table runs past it.
bool HoldsFileRecord(const RadioDataRec& rec, const std::string& file) {
    const auto bytes = EncodeDataFile(rec);
    std::string held(bytes.begin(), bytes.end());
    std::string expected = file.substr(0, kDataFileSize);
    constexpr std::size_t kCount = 78;  // CHCount, int16 little-endian
    const auto count = static_cast<int16_t>(static_cast<uint8_t>(expected[kCount]) |
                                            static_cast<uint8_t>(expected[kCount + 1]) << 8);
    if (count < 0 || count > 128) {
        if (rec.CHCount < 0 || rec.CHCount > 128) return false;
        expected.replace(kCount, 2, held, kCount, 2);
    }
    return held == expected;
}

}  // namespace

// The font library that Qt loads for windows keeps a cache it never frees.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication app(*argc, *argv);
    return 0;
}

TMK_FUZZ_SIZE_CHOICE_MUTATOR(1)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const uint8_t mode = in.byte();
    const uint8_t sizeChoice = in.byte();
    fuzz::Input choices(data + std::min<std::size_t>(size, 2), std::min<std::size_t>(size > 2 ? size - 2 : 0, 2));
    const std::string content = fuzz::SizedContent(sizeChoice, in.rest(), kDataFileSize);
    const std::string path = fuzz::WriteScratch("doc.dat", content);

    GridWindows& windows = WindowsFor(mode);
    Document& doc = windows.doc;
    test::ScriptedPrompter& prompter = windows.prompter;
    // Both documents are new ones: their record is that of a new document.
    static const RadioDataRec kNewRecord = Document().gRadioData;
    DataFileEnv env{doc, prompter, windows.language, &windows, nullptr};
    // The same bytes as a per-band default file, into a document of its own.
    {
        Document initDoc;
        test::ScriptedPrompter quiet;
        DataFileEnv initEnv{initDoc, quiet, windows.language, nullptr, nullptr};
        LoadInitDataFile(initEnv, path);
        if (content.size() != kDataFileSize) {
            FUZZ_CHECK(quiet.log.size() == 1 && quiet.log[0].text == msg::gMsgFileVersion(windows.language));
            FUZZ_CHECK(initDoc.gRadioData == kNewRecord && initDoc.gRadioDataFile == kNewRecord);
        } else {
            FUZZ_CHECK(quiet.log.empty());
            FUZZ_CHECK(HoldsFileRecord(initDoc.gRadioDataFile, content));
        }
        if (!ValidateForWrite(initDoc.gRadioData)) {
            RadioImage image{};
            BuildRadioImage(initDoc.gRadioData, image);
        }
    }

    if (!OpenDataFile(env, path)) {
        FUZZ_CHECK(content.size() < kDataFileSize);
        FUZZ_CHECK(prompter.log.size() == 1 && prompter.log[0].text == msg::gMsgFileVersion(windows.language));
        FUZZ_CHECK(doc.gRadioData == kNewRecord && doc.gFileName == "new.dat");
        return 0;
    }
    FUZZ_CHECK(content.size() >= kDataFileSize);
    FUZZ_CHECK(HoldsFileRecord(doc.gRadioDataFile, content));
    FUZZ_CHECK(windows.grid != nullptr);
    for (int row = 0; row < windows.grid->gridRows(); ++row) (void)windows.grid->cellText(row, 1);
    windows.grid->commitPendingEdit();
    if ((mode & 12) == 0) OpenEditors(windows, choices);

    if (!ValidateForWrite(doc.gRadioData)) {
        RadioImage image{};
        BuildRadioImage(doc.gRadioData, image);
    }

    FUZZ_CHECK(SaveDataFile(env));
    const std::string saved = fuzz::ReadScratch(path);
    FUZZ_CHECK(saved.size() == content.size());
    FUZZ_CHECK(saved.compare(kDataFileSize, std::string::npos, content, kDataFileSize) == 0);

    Document again;
    DataFileEnv env2{again, prompter, windows.language, nullptr, nullptr};
    FUZZ_CHECK(OpenDataFile(env2, path));
    FUZZ_CHECK(again.gRadioDataFile == doc.gRadioDataFile);
    return 0;
}
