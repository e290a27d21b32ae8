// The radio commands through the real main window, offscreen, against the
// simulated radio on a pseudo-terminal: what the user sees and what the
// radio ends up holding.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <map>

#include "channels/ui/channel_edit_window.h"
#include "channels/ui/channel_grid_window.h"
#include "settings/ui/dtmf_window.h"
#include "settings/ui/emb_msg_window.h"
#include "settings/ui/key_assign_window.h"
#include "settings/ui/opt_features_window.h"
#include "settings/ui/radio_window.h"
#include "settings_editors.h"
#include "comm/image_build.h"
#include "comm/image_map.h"
#include "data/dat_layout.h"
#include "data/fixed_text.h"
#include "platform/record_file.h"
#include "serial/ports.h"
#include "serial/qt/qt_serial_link.h"
#include "comm/ui/progress_window.h"
#include "shell/document_store.h"
#include "lang/messages.h"
#include "shell/radio/radio_commands.h"
#include "widgets/editor_window.h"
#include "event_wait.h"
#include "../shell/shell_fakes.h"
#include "support/radiosim_process.h"
#include "support/stretched_timer.h"
#include "support/temp_folder.h"
#include "support/test_process.h"

namespace tmk {
namespace {

constexpr int kSimPort = 7;
const std::string kCheckLink = msg::gMsgCheckLink(Language::English);
const std::string kReadAsk = msg::gMsgReadAsk(Language::English);
const std::string kWriteAsk = msg::gMsgWriteAsk(Language::English);

QApplication& App() {
    static int argc = 1;
    static char arg0[] = "test_radio_commands";
    static char* argv[] = {arg0, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Runs events until `done` holds; false after `ms`.
bool WaitFor(const std::function<bool()>& done, int ms = 180000) { return RunEventsUntil(done, ms); }

// Runs `act` on the modal window named `name` as soon as it shows.
void OnModal(const QString& name, std::function<void(QWidget*)> act) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, name, act] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != name) return;
        poll->stop();
        poll->deleteLater();
        act(w);
    });
    poll->start();
}

// What the progress window shows while a session runs.
struct ProgressSampler {
    QString title;
    int highest = -1;
    QTimer timer;
    explicit ProgressSampler(RadioCommands& radio) {
        QObject::connect(&timer, &QTimer::timeout, [this, &radio] {
            if (ProgressWindow* p = radio.progressWindow(); p && p->isVisible()) {
                title = p->windowTitle();
                highest = std::max(highest, p->barValue());
            }
        });
        timer.start(1);
    }
};

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The radio's memory: two channels of the band "400 - 480 MHz" and a serial
// number in its information area; the VFO at the frequency given.
std::string RadioMemoryFile(const test::TempFolder& dir, const char* vfo = "440.00000") {
    RadioDataRec data;
    auto channel = [](int no, const char* rx) {
        CHInfoRec ch;
        ch.No = static_cast<int16_t>(no);
        ch.InUse = 1;
        ch.RxFre = rx;
        ch.Offset = "5.00000";
        ch.Duplex = 1;
        ch.TxPower = 1;
        return ch;
    };
    data.VFO = channel(0, vfo);
    data.CH[0] = channel(1, "440.12500");
    data.CH[1] = channel(7, "445.50000");
    data.CHCount = 2;
    RadioImage image{};
    BuildRadioImage(data, image);
    auto put = [&image](image::InfoField field, const std::string& text) {
        for (const image::InfoEntry& e : image::kInfoFields)
            if (e.field == field) {
                std::fill_n(image.begin() + e.addr, e.size, 0xFF);
                std::copy(text.begin(), text.end(), image.begin() + e.addr);
            }
    };
    put(image::InfoField::SerialNo, "SN-20260001");
    put(image::InfoField::ModelCode, "RN572");
    return dir.write("radio.bin", std::string(image.begin(), image.end()));
}

// An editor window holding an edit of the user's that only its commit stores.
class PendingEditEditor : public QWidget, public EditorWindow {
public:
    explicit PendingEditEditor(Document& doc) : doc_(doc) {}
    void commitPendingEdit() override { doc_.gRadioData.EmbMsg.Line1.assignWithNul("COMMITTED"); }
    bool holdsUserEdit() const override { return true; }

private:
    Document& doc_;
};

// An editor window the user never touched, whose commit would change the
// record all the same.
class IdleEditor : public QWidget, public EditorWindow {
public:
    explicit IdleEditor(Document& doc) : doc_(doc) {}
    void commitPendingEdit() override { doc_.gRadioData.EmbMsg.Line1.assignWithNul("UNTOUCHED"); }
    bool holdsUserEdit() const override { return false; }

private:
    Document& doc_;
};

class RadioCommandsTest : public ::testing::Test {
protected:
    test::TempFolder settingsDir;
    Folders folders{test::ShareDir(), settingsDir.path()};
    AppState state;
    test::ScriptedPrompter prompter;
    test::FakeFileDialogs dialogs;
    test::MemorySettingsStore store;
    std::map<std::string, std::string> mysetup;
    std::vector<std::string> portItems{"COM3", "COM7"};
    std::unique_ptr<ProgramDocumentStore> documents;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QtSerialLink> link;
    // The link word's 50 ms and a reply's 300 ms, stretched to 1 s and 3 s.
    test::StretchedTimer linkTimer{20}, waitTimer{10};
    std::unique_ptr<RadioCommands> radio;
    std::function<std::string()> missingLangFile;

    void SetUp() override { App(); }
    void TearDown() override {
        radio.reset();
        window.reset();
        link.reset();
    }

    void start(bool testMode = false) {
        state.comm = {kSimPort, 0, 1, 3};
        state.doc.gTestMode = testMode;
        documents = std::make_unique<ProgramDocumentStore>(folders);
        window = std::make_unique<MainWindow>(state, prompter, dialogs, store, *documents);
        link = std::make_unique<QtSerialLink>(
            [dir = settingsDir.path()](int16_t n) { return ComPortDevice(n, dir); });
        radio = std::make_unique<RadioCommands>(
            *window, RadioCommandsDeps{state, prompter, dialogs, *link, linkTimer, waitTimer,
                                       PortDialogServices{[this] { return portItems; },
                                                          [](int16_t n) { return "/dev/pts/" + std::to_string(n); },
                                                          [this](const std::string& k, const std::string& v) {
                                                              mysetup[k] = v;
                                                          }},
                                       {}, {}, missingLangFile});
        documents->resetSession = [this] { radio->endRunningSession(); };
        window->load();
        window->show();
    }
    void trigger(MenuItem item) { window->action(item)->trigger(); }
    bool sessionEnds(int ms = 180000) {
        return WaitFor([this] { return !radio->session().running() && !radio->waitSaveDataPending(); }, ms);
    }
    ChannelGridWindow* grid() const {
        return dynamic_cast<ChannelGridWindow*>(window->findChildForm(kFrmCommChInfo));
    }
    int childWindows() const { return static_cast<int>(window->mdiArea()->subWindowList().size()); }
    std::unique_ptr<test::RadiosimProcess> radiosim(const QStringList& args) {
        auto sim = std::make_unique<test::RadiosimProcess>(RADIOSIM_PATH, settingsDir.path(), kSimPort, args);
        EXPECT_FALSE(sim->pty().empty());
        return sim;
    }
};

TEST_F(RadioCommandsTest, ReadFromRadioReopensTheGridOnTheRadiosChannels) {
    auto sim = radiosim({"--memory", QString::fromStdString(RadioMemoryFile(settingsDir)), "--band", "2"});
    start();
    ASSERT_NE(grid(), nullptr);
    EXPECT_EQ(state.doc.gBandStr, "476 - 477.995 MHz");

    ProgressSampler progress(*radio);
    trigger(MenuItem::mnuReadFromRadio);
    ASSERT_TRUE(sessionEnds());

    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{kReadAsk, "Read Data Completed."}));
    EXPECT_EQ(prompter.log[0].buttons, PromptButtons::OKCancel);
    EXPECT_EQ(progress.title, "Read data from radio");
    EXPECT_GT(progress.highest, 50);
    EXPECT_LE(progress.highest, 99);  // a read ends at 99%
    EXPECT_EQ(radio->progressWindow(), nullptr);

    // The radio's band became the program's; the grid shows its channels.
    EXPECT_EQ(state.doc.gBandStr, "400 - 480 MHz");
    ASSERT_EQ(childWindows(), 1);
    ASSERT_NE(grid(), nullptr);
    EXPECT_EQ(grid()->cellText(1, 1), "440.00000");
    EXPECT_EQ(grid()->cellText(2, 1), "440.12500");
    EXPECT_EQ(grid()->cellText(2, 3), "435.12500");
    EXPECT_EQ(grid()->cellText(8, 1), "445.50000");
    EXPECT_EQ(grid()->cellText(3, 1), "");
    EXPECT_GE(grid()->parentWidget()->width(), grid()->sizeHint().width());  // its child window holds it whole
    // An untitled, modified document.
    EXPECT_EQ(state.doc.gFileName, "new.dat");
    EXPECT_TRUE(state.doc.gIsNewFile);
    EXPECT_TRUE(documents->IsDataChanged(state));
    EXPECT_EQ(window->windowTitle(), "TMK27P[TMK27P:400 - 480 MHz][File Name:new.dat]");
    EXPECT_TRUE(window->action(MenuItem::mnuDTMF)->isVisible());
    EXPECT_FALSE(link->isOpen());
}

// Yes to the save question writes the edited document, then the read runs
// as always and the radio's data becomes an untitled document, leaving the
// saved file as the user saved it.
TEST_F(RadioCommandsTest, ReadAfterSavingTheModifiedDocument) {
    auto sim = radiosim({"--memory", QString::fromStdString(RadioMemoryFile(settingsDir)), "--band", "2"});
    start();
    const std::string file = settingsDir / "mine.dat";
    state.doc.gFileName = file;
    state.doc.gIsNewFile = false;
    state.doc.gRadioData.EmbMsg.Line1.assignWithNul("MINE");
    prompter.answers = {PromptAnswer::Yes};
    trigger(MenuItem::mnuReadFromRadio);
    ASSERT_TRUE(sessionEnds());
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{"File has been modify,save it now?", kReadAsk, "Read Data Completed."}));
    const auto bytes = ReadRecord(file, kDataFileSize, Missing::Fail);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(TrimNullStr(DecodeDataFile(*bytes).EmbMsg.Line1), "MINE");
    EXPECT_EQ(state.doc.gRadioData.CHCount, 2);  // the radio's channels, in an untitled document
    EXPECT_EQ(state.doc.gFileName, "new.dat");
    EXPECT_TRUE(state.doc.gIsNewFile);
    EXPECT_TRUE(documents->IsDataChanged(state));
}

// Read from Radio on modified data first asks the question of File > Open,
// before any editor window is closed, and an editor's pending edit counts:
// Yes saves (Save As when untitled) and reads only after a good save, No
// reads, Cancel ends the command. The port cannot open here, so a read that
// goes on ends with that message and no child window.
struct ReadSaveCase {
    const char* name;
    bool pendingEdit;  // the data is modified only by an editor's pending edit
    bool titled;
    PromptAnswer answer;
    std::optional<std::string> saveAs;  // untitled: the Save As dialog's answer (relative to the folder)
    bool saveFails;
    std::vector<std::string> texts;
    bool reads;  // the read went on to the port
};

void PrintTo(const ReadSaveCase& c, std::ostream* os) { *os << c.name; }

class ReadOffersToSave : public RadioCommandsTest, public ::testing::WithParamInterface<ReadSaveCase> {};

TEST_P(ReadOffersToSave, BeforeAnythingIsClosedOrReplaced) {
    const ReadSaveCase& c = GetParam();
    std::filesystem::create_directories(settingsDir / "ports");
    std::filesystem::create_symlink(settingsDir / "nothing", settingsDir / "ports/COM7");
    start();
    const std::string file = settingsDir / (c.saveFails ? "missing/a.dat" : "a.dat");
    if (c.titled) {
        state.doc.gFileName = file;
        state.doc.gIsNewFile = false;
    }
    dialogs.saveAnswers = {c.saveAs ? std::optional<std::string>(settingsDir / *c.saveAs) : std::nullopt};
    window->registerChildForm(kFrmEmbMsg, [this](MainWindow&) { return new PendingEditEditor(state.doc); });
    if (c.pendingEdit) window->ShowChildForm(kFrmEmbMsg);
    const int windowsBefore = childWindows();
    prompter.answers = {c.answer};

    trigger(MenuItem::mnuReadFromRadio);
    ASSERT_TRUE(sessionEnds());
    EXPECT_EQ(prompter.texts(), c.texts);
    if (!prompter.log.empty() && prompter.log[0].text == "File has been modify,save it now?") {
        EXPECT_EQ(prompter.log[0].buttons, PromptButtons::YesNoCancel);
        EXPECT_EQ(prompter.log[0].icon, PromptIcon::Warning);
    }
    EXPECT_EQ(dialogs.proposedNames.size(), !c.titled && c.answer == PromptAnswer::Yes ? 1u : 0u);
    // A command that stops keeps every window, the editor and its edit.
    EXPECT_EQ(childWindows(), c.reads ? 0 : windowsBefore);
    const bool saved = c.answer == PromptAnswer::Yes && !c.saveFails && (c.titled || c.saveAs);
    const std::string written = c.titled ? file : c.saveAs ? settingsDir / *c.saveAs : std::string();
    if (saved) {
        const auto bytes = ReadRecord(written, kDataFileSize, Missing::Fail);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(TrimNullStr(DecodeDataFile(*bytes).EmbMsg.Line1), "COMMITTED");
        EXPECT_FALSE(documents->IsDataChanged(state));
        EXPECT_EQ(state.doc.gFileName, written);
    } else if (!written.empty()) {
        EXPECT_FALSE(std::filesystem::exists(written));
    }
}

const std::string kSaveAsk = "File has been modify,save it now?";
const std::string kNoPort = "Cannot Open Communication Port.";
INSTANTIATE_TEST_SUITE_P(
    RadioCommands, ReadOffersToSave,
    ::testing::Values(
        ReadSaveCase{"unmodified", false, true, PromptAnswer::OK, {}, false, {kNoPort}, true},
        ReadSaveCase{"yes saves, then reads", true, true, PromptAnswer::Yes, {}, false, {kSaveAsk, kNoPort}, true},
        ReadSaveCase{"yes whose save fails stops", true, true, PromptAnswer::Yes, {}, true,
                     {kSaveAsk, "file error."}, false},
        ReadSaveCase{"yes untitled runs save as", true, false, PromptAnswer::Yes, "b.dat", false,
                     {kSaveAsk, kNoPort}, true},
        ReadSaveCase{"yes untitled, save as cancelled", true, false, PromptAnswer::Yes, {}, false, {kSaveAsk},
                     false},
        ReadSaveCase{"no reads unsaved", true, true, PromptAnswer::No, {}, false, {kSaveAsk, kNoPort}, true},
        ReadSaveCase{"cancel ends the command", true, true, PromptAnswer::Cancel, {}, false, {kSaveAsk}, false}),
    [](const ::testing::TestParamInfo<ReadSaveCase>& info) {
        std::string name;
        for (const char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// The editors the program places itself (the grid's editor on its start
// cell, the channel editor's RX box) hold no edit of the user's: a document
// that was opened and not touched is not offered for saving by Open, Read
// from Radio or Exit, also when what those editors show would be moved onto
// the raster by their commit. A value the user typed counts.
TEST_F(RadioCommandsTest, AnUntouchedDocumentIsNeverOfferedForSaving) {
    auto record = ReadRecord(test::ShareDir() + "/Init/RN572_2.dat", kDataFileSize, Missing::Fail);
    ASSERT_TRUE(record);
    RadioDataRec data = DecodeDataFile(*record);
    data.VFO.RxFre = "440.00030";  // off the 250 Hz raster
    const Bytes bytes = EncodeDataFile(data);
    const std::string file = settingsDir.write("odd.dat", std::string(bytes.begin(), bytes.end()));
    const struct {
        const char* name;
        MenuItem command;  // nothing: the program is closed
        bool channelEditor;
        const char* typed;
        std::vector<std::string> texts;
        bool idleEditor = false;  // another editor window is open
    } cases[] = {
        {"open", MenuItem::mnuFileOpen, false, nullptr, {}},
        {"open, channel editor", MenuItem::mnuFileOpen, true, nullptr, {}},
        {"read", MenuItem::mnuReadFromRadio, true, nullptr, {"Cannot Open Communication Port."}},
        {"exit", MenuItem::mnuFileExit, true, nullptr, {}},
        {"open, another editor open", MenuItem::mnuFileOpen, true, nullptr, {}, true},
        {"typed into the grid", MenuItem::mnuFileOpen, false, "441", {"File has been modify,save it now?"}},
        {"typed into the editor", MenuItem::mnuReadFromRadio, true, "441", {"File has been modify,save it now?"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();  // the program of the case before
        start();
        dialogs.openAnswers = {file};
        trigger(MenuItem::mnuFileOpen);
        ASSERT_EQ(state.doc.gFileName, file);
        ASSERT_NE(grid(), nullptr);
        ASSERT_TRUE(grid()->Text1->isVisibleTo(grid()));  // placed on the VFO's RX cell
        ASSERT_EQ(grid()->Text1->text(), "440.00030");
        QLineEdit* typedInto = grid()->Text1;
        if (c.channelEditor) {
            auto* editor = dynamic_cast<ChannelEditWindow*>(window->ShowChildForm(kFrmCHInfoEdit));
            ASSERT_NE(editor, nullptr);
            typedInto = editor->Text1;
        }
        if (c.idleEditor) {
            window->registerChildForm(kFrmOptFeatures, [this](MainWindow&) { return new IdleEditor(state.doc); });
            ASSERT_NE(window->ShowChildForm(kFrmOptFeatures), nullptr);
        }
        ASSERT_FALSE(documents->IsDataChanged(state));
        if (c.typed) typedInto->setText(c.typed);
        prompter.log.clear();
        prompter.answers = {PromptAnswer::Cancel};
        if (c.command == MenuItem::mnuFileExit)
            EXPECT_TRUE(window->documentCommands().CanClose());
        else
            trigger(c.command);  // an Open dialog, should one come, is cancelled
        EXPECT_EQ(prompter.texts(), c.texts);
    }
}

// The offsets at which two files differ, "" when they are the same.
std::string Differences(const std::vector<uint8_t>& file, const std::string& expected) {
    std::string where;
    if (file.size() != expected.size()) where = "size " + std::to_string(file.size()) + " ";
    for (std::size_t i = 0; i < std::min(file.size(), expected.size()); ++i)
        if (file[i] != static_cast<uint8_t>(expected[i])) where += std::to_string(i) + " ";
    return where;
}

// The user opens the menu that holds the command and chooses it.
void ChooseFromMenu(MainWindow& window, MenuItem item) {
    QAction* action = window.action(item);
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        if (!menu->actions().contains(action)) continue;
        menu->popup(window.mapToGlobal(QPoint(10, 10)));
        QApplication::processEvents();
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
        QApplication::processEvents();
        return;
    }
    ADD_FAILURE() << "no menu holds the command";
}

// A message's window takes the focus while it is shown, as a real one does.
void MessagesTakeTheFocus(test::ScriptedPrompter& prompter) {
    prompter.whileShown = [] {
        QWidget message;
        message.show();
        message.activateWindow();
        QApplication::setActiveWindow(&message);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&message));
    };
}

// A 400 - 480 MHz document whose every editor shows, in a box, a value the
// box's commit would store anew: a frequency off the raster, an offset "0"
// (as every shipped default file holds it), a message line with bytes after
// its NUL, an FM frequency off its raster, an autodial memory with bytes
// after its digits.
RadioDataRec DataEveryEditorWouldStoreAnew() {
    auto record = ReadRecord(test::ShareDir() + "/Init/RN572_2.dat", kDataFileSize, Missing::Fail);
    EXPECT_TRUE(record);
    RadioDataRec data = DecodeDataFile(record.value_or(Bytes(kDataFileSize)));
    data.VFO.RxFre = "440.00030";
    EXPECT_EQ(TrimNullStr(data.VFO.Offset), "0");
    data.EmbMsg.Line1 = std::string("abc") + '\0' + "xyz" + std::string(25, ' ');
    data.FM.FMCH[0] = "88.82 ";
    data.DTMF.AutodialMemory[0].Code = std::string("12") + '\0' + "3" + std::string(12, ' ');
    data.DTMF.AutodialMemory[0].Len = 2;
    // Values that opening a settings editor stores as the window shows them
    // (a VOX delay or a DTMF speed outside its list, a work channel not in
    // the table) are given as the windows show them: that is the opening's
    // rule, not the save's.
    data.OptFeat.VOXDelay = 1;
    data.OptFeat.WorkCH = 0;
    data.DTMF.Speed = 1;
    return data;
}

// A click of the user's on the value cell of a numbered grid's row; the
// editor the click places there.
QWidget* ClickCell(QTableWidget* grid, int row, QWidget* editor) {
    const QRect cell = grid->visualItemRect(grid->item(row - 1, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    return editor;
}

// The channel grid, the channel editor and every settings editor, each with
// the control that has the focus in it, or would have it were its window
// active.
struct FocusedEditor {
    QWidget* window;
    std::function<QWidget*()> focus;  // puts the focus there and gives the control
    QString shows;                    // what it shows, for a box
};

// Opens every editor window on the document and lists where each puts the
// focus.
std::vector<FocusedEditor> OpenEveryEditor(MainWindow& window, ChannelGridWindow* grid) {
    for (const char* name : {kFrmCHInfoEdit, kFrmOptFeatures, kFrmKeyAssignm, kFrmRadio, kFrmDTMF, kFrmEmbMsg})
        EXPECT_NE(window.ShowChildForm(name), nullptr) << name;
    auto* editor = dynamic_cast<ChannelEditWindow*>(window.findChildForm(kFrmCHInfoEdit));
    auto* fm = dynamic_cast<RadioWindow*>(window.findChildForm(kFrmRadio));
    auto* dtmf = dynamic_cast<DtmfWindow*>(window.findChildForm(kFrmDTMF));
    auto* message = dynamic_cast<EmbMsgWindow*>(window.findChildForm(kFrmEmbMsg));
    auto* keys = dynamic_cast<KeyAssignWindow*>(window.findChildForm(kFrmKeyAssignm));
    auto* setup = dynamic_cast<OptFeaturesWindow*>(window.findChildForm(kFrmOptFeatures));
    if (!grid || !editor || !fm || !dtmf || !message || !keys || !setup) {
        ADD_FAILURE() << "an editor window is missing";
        return {};
    }
    return {
        // The grid's editor on the VFO's RX cell, where the window placed it.
        {grid, [grid] { grid->Text1->setFocus(); return grid->Text1; }, "440.00030"},
        {editor, [editor] { editor->Text1->setFocus(); return editor->Text1; }, "440.00030"},
        // The user's click on the first FM channel and on the first memory
        // enters them.
        {fm, [fm] { return ClickCell(fm->MSFlexGrid1, 1, fm->Text1); }, "88.82"},
        {dtmf, [dtmf] { return ClickCell(dtmf->MSFlexGrid1, 1, dtmf->Text3); }, "12"},
        {message, [message] { message->Text1[0]->setFocus(); return message->Text1[0]; }, "abc"},
        {keys, [keys] { keys->Combo1[1]->setFocus(); return keys->Combo1[1]; }, {}},
        {setup, [setup] { setup->Combo1[0]->setFocus(); return setup->Combo1[0]; }, {}},
    };
}

// Makes the editor the active child window of the active main window and
// puts the focus on its control.
void FocusIn(MainWindow& window, const FocusedEditor& f) {
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(f.window->parentWidget()));
    QWidget* control = f.focus();
    ASSERT_TRUE(control->hasFocus());
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        EXPECT_EQ(box->text(), f.shows);
    }
}

// A document opened and saved without an edit is the same file byte for
// byte, with the channel grid, the channel editor and every settings editor
// open, each in turn holding the focus in a box that shows a value its
// commit would store anew. Nor do the question on closing or the batch
// editor find a change.
TEST_F(RadioCommandsTest, AFileSavedWithoutAnEditIsTheSameFileByteForByte) {
    const RadioDataRec data = DataEveryEditorWouldStoreAnew();
    const Bytes bytes = EncodeDataFile(data);
    const std::string original(bytes.begin(), bytes.end());
    const std::string file = settingsDir.write("mine.dat", original);

    start();
    RegisterSettingsEditors(*window, state, radio->channelWindows());
    dialogs.openAnswers = {file};
    ChooseFromMenu(*window, MenuItem::mnuFileOpen);
    ASSERT_EQ(state.doc.gFileName, file);
    ASSERT_EQ(state.doc.gBandStr, "400 - 480 MHz");
    const std::vector<FocusedEditor> focused = OpenEveryEditor(*window, grid());
    ASSERT_FALSE(focused.empty());
    ASSERT_FALSE(documents->IsDataChanged(state));
    MessagesTakeTheFocus(prompter);

    for (const auto& f : focused) {
        SCOPED_TRACE(f.window->objectName().toStdString() + " " + f.shows.toStdString());
        FocusIn(*window, f);
        prompter.log.clear();
        prompter.answers = {PromptAnswer::OK};
        ChooseFromMenu(*window, MenuItem::mnuFileSave);
        EXPECT_EQ(prompter.texts(), std::vector<std::string>{"\"mine.dat\"file will be Overwrite,Continue?"});
        EXPECT_EQ(Differences(ReadAll(file), original), "");
        EXPECT_FALSE(documents->IsDataChanged(state));
    }

    prompter.log.clear();
    EXPECT_TRUE(window->documentCommands().CanClose());
    OnModal("FrmCHBatch", [](QWidget* w) { w->findChild<QPushButton*>("CommandClose")->click(); });
    ChooseFromMenu(*window, MenuItem::MnuBatch);
    EXPECT_TRUE(prompter.log.empty());
    EXPECT_FALSE(documents->IsDataChanged(state));
    EXPECT_TRUE(state.doc.gRadioData == data);
}

// Closing the editor windows stores nothing the user did not change: not
// Window > Close All, not the read that closes them before it finds no port,
// not the open that closes them before the file fails, though each window
// still has a box that shows a value its commit would store anew as its
// focus control.
TEST_F(RadioCommandsTest, ClosingEditorsTheUserNeverTouchedChangesNothing) {
    const RadioDataRec data = DataEveryEditorWouldStoreAnew();
    const Bytes bytes = EncodeDataFile(data);
    const std::string file = settingsDir.write("mine.dat", std::string(bytes.begin(), bytes.end()));
    const std::string damaged = settingsDir.write("short.dat", "short");
    const struct {
        const char* name;
        MenuItem command;
        std::vector<std::string> texts;
    } cases[] = {
        {"close all", MenuItem::mnuCloseAll, {}},
        {"read without a port", MenuItem::mnuReadFromRadio, {kNoPort}},
        {"open of a damaged file", MenuItem::mnuFileOpen, {"file version error."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();  // the program of the case before
        start();
        RegisterSettingsEditors(*window, state, radio->channelWindows());
        dialogs.openAnswers = {file};
        trigger(MenuItem::mnuFileOpen);
        ASSERT_EQ(state.doc.gFileName, file);
        for (const auto& f : OpenEveryEditor(*window, grid())) FocusIn(*window, f);
        ASSERT_FALSE(documents->IsDataChanged(state));
        prompter.log.clear();
        dialogs.openAnswers = {damaged};
        ChooseFromMenu(*window, c.command);
        EXPECT_EQ(prompter.texts(), c.texts);
        EXPECT_EQ(childWindows(), 0);
        EXPECT_FALSE(documents->IsDataChanged(state));
        EXPECT_TRUE(state.doc.gRadioData == data);
    }
}

// A radio read and written back without an edit receives every byte it
// gave, with no warning, though its VFO lies outside the band (a radio whose
// band the setup tool changed) and the grid's and the channel editor's boxes
// show that frequency with the focus.
TEST_F(RadioCommandsTest, ARadioReadAndWrittenBackUntouchedGetsEveryByteItGave) {
    const std::string dump = settingsDir / "dump.bin";
    auto sim = radiosim({"--memory", QString::fromStdString(RadioMemoryFile(settingsDir, "150.00000")), "--band",
                         "2", "--dump", QString::fromStdString(dump)});
    start();
    MessagesTakeTheFocus(prompter);
    ChooseFromMenu(*window, MenuItem::mnuReadFromRadio);
    ASSERT_TRUE(sessionEnds());
    ASSERT_EQ(prompter.texts(), (std::vector<std::string>{kReadAsk, "Read Data Completed."}));
    ASSERT_EQ(state.doc.gBandStr, "400 - 480 MHz");
    const RadioImage given = radio->session().gRadioImage();

    ASSERT_NE(grid(), nullptr);
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    grid()->grid()->setCurrentCell(0, 1);
    ASSERT_EQ(grid()->Text1->text(), "150.00000");
    auto* editor = dynamic_cast<ChannelEditWindow*>(window->ShowChildForm(kFrmCHInfoEdit));
    ASSERT_NE(editor, nullptr);
    editor->Text1->setFocus();
    ASSERT_EQ(editor->Text1->text(), "150.00000");
    ASSERT_TRUE(editor->Text1->hasFocus());

    prompter.log.clear();
    ChooseFromMenu(*window, MenuItem::mnuWriteToRadio);
    ASSERT_TRUE(sessionEnds());
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{kWriteAsk, "Write Data Completed."}));
    const std::vector<uint8_t> memory = ReadAll(dump);
    ASSERT_GE(memory.size(), 0x19F0u);
    std::vector<int> differ;
    for (int a = 0; a < 0x19F0; ++a)
        if (memory[a] != given[a]) differ.push_back(a);
    EXPECT_TRUE(differ.empty()) << differ.size() << " bytes differ, first at " << (differ.empty() ? 0 : differ[0]);
}

TEST_F(RadioCommandsTest, WriteCommitsOpenEditorsAndLeavesTheRadioHoldingTheImage) {
    const std::string dump = settingsDir / "dump.bin";
    auto sim = radiosim({"--dump", QString::fromStdString(dump)});
    start();
    window->registerChildForm(kFrmEmbMsg, [this](MainWindow&) { return new PendingEditEditor(state.doc); });
    window->ShowChildForm(kFrmEmbMsg);
    ASSERT_EQ(childWindows(), 2);

    ProgressSampler progress(*radio);
    trigger(MenuItem::mnuWriteToRadio);
    // The edit is committed at once; the write starts 100 ms later.
    EXPECT_TRUE(radio->waitSaveDataPending());
    EXPECT_EQ(TrimNullStr(state.doc.gRadioData.EmbMsg.Line1), "COMMITTED");
    EXPECT_TRUE(prompter.log.empty());
    ASSERT_TRUE(sessionEnds());
    EXPECT_EQ(progress.title, "Write data to radio");
    EXPECT_GT(progress.highest, 50);

    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{kWriteAsk, "Write Data Completed."}));
    RadioImage expected{};
    BuildRadioImage(state.doc.gRadioData, expected);
    const std::vector<uint8_t> memory = ReadAll(dump);
    ASSERT_GE(memory.size(), 0x19F0u);
    // The identity block carries what the radio reported, with the
    // document's band; every other byte is the document's.
    std::vector<int> differ;
    for (int a = 0; a < 0x19F0; ++a)
        if (memory[a] != expected[a] && (a < image::kIdentity || a >= image::kIdentity + image::kIdentSize)) differ.push_back(a);
    EXPECT_EQ(memory[image::kIdentity + image::kIdentBand], 4);
    EXPECT_TRUE(differ.empty()) << differ.size() << " bytes differ, first at " << (differ.empty() ? 0 : differ[0]);
    EXPECT_TRUE(std::equal(memory.begin(), memory.begin() + 0x19F0, radio->session().gRadioImage().begin()));
    EXPECT_EQ(childWindows(), 2);  // the windows stay open
    EXPECT_NE(grid(), nullptr);
}

// The grid's Channel Edit button opens one channel editor on the grid's
// row; a later press only gives it the focus; a name typed in the editor
// reaches the record before a write.
TEST_F(RadioCommandsTest, ChannelEditorOpensFromTheGridAndCommitsBeforeAWrite) {
    start();
    ASSERT_NE(grid(), nullptr);
    ASSERT_TRUE(grid()->CommandCHInfoEdit->isEnabled());
    grid()->grid()->setCurrentCell(1, 6);  // channel 1, TX power
    grid()->CommandCHInfoEdit->click();
    auto* editor = dynamic_cast<ChannelEditWindow*>(window->findChildForm(kFrmCHInfoEdit));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Combo1->currentText(), "1");
    grid()->CommandCHInfoEdit->click();
    EXPECT_EQ(childWindows(), 2);

    editor->Text4->setText("NEW1");
    window->commitUserEdits();
    EXPECT_EQ(state.doc.gRadioData.CH[0].CHName.view(), "NEW1  ");

    window->CloseCurAllWindows();
    EXPECT_EQ(childWindows(), 0);
}

TEST_F(RadioCommandsTest, WriteRefusesAnEmptyChannelTable) {
    const std::string dump = settingsDir / "dump.bin";
    auto sim = radiosim({"--dump", QString::fromStdString(dump)});
    start();
    state.doc.gRadioData.CHCount = 0;
    trigger(MenuItem::mnuWriteToRadio);
    ASSERT_TRUE(sessionEnds());
    ASSERT_EQ(prompter.texts(),
              std::vector<std::string>{"Only when it at least has data of one channel,  can it be writed."});
    EXPECT_EQ(prompter.log[0].buttons, PromptButtons::OK);
    EXPECT_EQ(prompter.log[0].icon, PromptIcon::None);
    QTest::qWait(100);
    EXPECT_TRUE(ReadAll(dump).empty());  // the radio heard nothing
}

TEST_F(RadioCommandsTest, APortThatCannotOpenIsReportedOnceWithoutAQuestion) {
    std::filesystem::create_directories(settingsDir / "ports");
    std::filesystem::create_symlink(settingsDir / "nothing", settingsDir / "ports/COM7");
    start();
    const RadioDataRec before = state.doc.gRadioData;
    for (MenuItem item : {MenuItem::mnuReadFromRadio, MenuItem::mnuWriteToRadio, MenuItem::mnuEMG}) {
        prompter.log.clear();
        trigger(item);
        ASSERT_TRUE(sessionEnds());
        ASSERT_EQ(prompter.texts(), std::vector<std::string>{"Cannot Open Communication Port."});
        EXPECT_EQ(prompter.log[0].icon, PromptIcon::Critical);
        EXPECT_FALSE(link->isOpen());
    }
    EXPECT_TRUE(state.doc.gRadioData == before);
}

TEST_F(RadioCommandsTest, LocalMessageShowsTheInformationViewAfterTheRead) {
    auto sim = radiosim({"--memory", QString::fromStdString(RadioMemoryFile(settingsDir))});
    start();
    QString serial, model;
    bool usableDuringRead = false;
    OnModal("FrmEMG", [&](QWidget* view) {
        serial = view->findChild<QLineEdit*>("Text1_1")->text();
        model = view->findChild<QComboBox*>("Combo1_0")->currentText();
        view->findChild<QPushButton*>("CommandClose")->click();
    });
    trigger(MenuItem::mnuEMG);
    // No window during the read: the command returned and the main window is usable.
    usableDuringRead = radio->session().running() && QApplication::activeModalWidget() == nullptr;
    EXPECT_TRUE(usableDuringRead);
    ASSERT_TRUE(sessionEnds());
    EXPECT_EQ(serial, "SN-20260001");
    EXPECT_EQ(model, "TMK27P");
    EXPECT_TRUE(prompter.log.empty());  // no completion message
    EXPECT_EQ(TrimNullStr(state.gRadioInfo.SerialNo), "SN-20260001");
    EXPECT_NE(grid(), nullptr);  // the child windows are left alone
}

TEST_F(RadioCommandsTest, SilentRadioAsksToRetryAndCancelFails) {
    auto sim = radiosim({"--silent-at", "all"});
    start();
    const RadioDataRec before = state.doc.gRadioData;
    prompter.answers = {PromptAnswer::OK, PromptAnswer::OK, PromptAnswer::Cancel};
    trigger(MenuItem::mnuReadFromRadio);
    ASSERT_TRUE(sessionEnds());
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{kReadAsk, kCheckLink, kCheckLink}));
    EXPECT_EQ(prompter.log[1].buttons, PromptButtons::OKCancel);
    EXPECT_EQ(prompter.log[1].icon, PromptIcon::Question);
    EXPECT_TRUE(state.doc.gRadioData == before);
    EXPECT_EQ(childWindows(), 0);  // the read closed them before it began
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(link->isOpen());

    // The main window goes on working: the information read of the same
    // silent radio leaves it usable and ends with the OK-only message.
    prompter.log.clear();
    trigger(MenuItem::mnuEMG);
    EXPECT_TRUE(radio->session().running());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QTest::qWait(60);
    trigger(MenuItem::mnuEMG);  // a second one restarts the read on the same port
    EXPECT_TRUE(radio->session().running());
    trigger(MenuItem::mnuChannelInfo);
    EXPECT_NE(grid(), nullptr);
    ASSERT_TRUE(sessionEnds());
    ASSERT_EQ(prompter.texts(), std::vector<std::string>{kCheckLink});
    EXPECT_EQ(prompter.log[0].buttons, PromptButtons::OK);
}

TEST_F(RadioCommandsTest, ARunningInformationReadEndsBeforeANewDocumentOrAnotherSession) {
    auto sim = radiosim({"--silent-at", "all"});
    // The session's own times: a timer the end left running would have
    // asked to check the link within the waits below.
    linkTimer.setFactor(1);
    waitTimer.setFactor(1);
    start();
    trigger(MenuItem::mnuEMG);
    ASSERT_TRUE(radio->session().running());
    trigger(MenuItem::mnuFileNew);  // "All data will be cleared." answered OK
    EXPECT_FALSE(radio->session().running());
    EXPECT_FALSE(link->isOpen());
    QTest::qWait(600);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{msg::gMsgClearAll(Language::English)});

    prompter.log.clear();
    trigger(MenuItem::mnuEMG);
    ASSERT_TRUE(radio->session().running());
    prompter.answers = {PromptAnswer::Cancel};
    trigger(MenuItem::mnuReadFromRadio);  // replaces it; then cancelled
    EXPECT_FALSE(radio->session().running());
    QTest::qWait(600);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{kReadAsk});
}

TEST_F(RadioCommandsTest, ResizingNeverTouchesTheSessionTimers) {
    // Only the link words are answered: the identification request stays
    // unanswered, also when a slow start made the link word go out twice.
    auto sim = radiosim({"--link-only"});
    // Long enough that neither runs out on its own while the window is
    // resized, however slowly; the reply wait is then ended by hand.
    linkTimer.setFactor(200);
    waitTimer.setFactor(200);
    start();
    trigger(MenuItem::mnuEMG);
    ASSERT_TRUE(WaitFor([this] { return waitTimer.isActive(); }));
    ASSERT_FALSE(linkTimer.isActive());
    window->resize(window->width() - 40, window->height() - 30);
    window->showMaximized();
    QApplication::processEvents();
    EXPECT_TRUE(waitTimer.isActive());
    EXPECT_FALSE(linkTimer.isActive());
    waitTimer.expireNow();
    ASSERT_TRUE(sessionEnds());
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{kCheckLink});
}

TEST_F(RadioCommandsTest, PasswordTypedOnceServesTheReadAndAMismatchAsksAgain) {
    auto sim = radiosim({"--password", "Ab12"});
    start();
    OnModal("FrmPassWord", [](QWidget* d) {
        auto* box = d->findChild<QLineEdit*>("Text1");
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        box->setText("Zz9");
        d->findChild<QPushButton*>("CommandOK")->click();
    });
    trigger(MenuItem::MnuProPassWord);
    EXPECT_EQ(state.gPassWord, "Zz9");

    // The radio's password differs: the dialog opens in the session, and the
    // right password restarts the read, which completes.
    OnModal("FrmPassWord", [](QWidget* d) {
        d->findChild<QLineEdit*>("Text1")->setText("Ab12");
        d->findChild<QPushButton*>("CommandOK")->click();
    });
    trigger(MenuItem::mnuReadFromRadio);
    ASSERT_TRUE(sessionEnds());
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{kReadAsk, "Read Data Completed."}));
    EXPECT_EQ(state.gPassWord, "Ab12");
}

TEST_F(RadioCommandsTest, PortDialogKeepsTheChoice) {
    start();
    OnModal("FrmComSet", [](QWidget* d) {
        auto* combo = d->findChild<QComboBox*>("Combo1");
        EXPECT_EQ(combo->count(), 2);
        EXPECT_EQ(combo->currentText(), "COM7");
        EXPECT_EQ(d->findChild<QLabel*>("LabelDevice")->text(), "/dev/pts/7");
        combo->setCurrentIndex(0);
        emit combo->activated(0);
        d->findChild<QPushButton*>("CommandOK")->click();
    });
    trigger(MenuItem::mnuComm);
    EXPECT_EQ(state.comm.gComPort, 3);
    EXPECT_EQ(mysetup["comPort"], "3");
    EXPECT_EQ(mysetup["Handshaking"], "0");
    bool shown = false;
    for (QLabel* l : window->statusBar()->findChildren<QLabel*>()) shown |= l->text() == "COM3";
    EXPECT_TRUE(shown);
}

TEST_F(RadioCommandsTest, TestDataWindowInFactoryMode) {
    start(/*testMode=*/true);
    ASSERT_TRUE(window->action(MenuItem::mnuTestData)->isVisible());
    OnModal("FrmTestData", [](QWidget* w) {
        w->findChild<QLineEdit*>("Text1_0")->setText("77");
        w->findChild<QPushButton*>("Command1_1")->click();  // save: the dialog is cancelled
        w->findChild<QPushButton*>("CommandOK")->click();
    });
    trigger(MenuItem::mnuTestData);
    EXPECT_EQ(state.doc.gTestData[0], 77);
    ASSERT_EQ(dialogs.proposedNames.size(), 1u);
    EXPECT_EQ(dialogs.proposedNames[0], "new.ted");  // the test-data file, never the data file
    EXPECT_EQ(dialogs.filters.back().pattern, "*.ted");
}

TEST_F(RadioCommandsTest, BatchEditOpensModallyAndRefreshesTheOpenGrid) {
    state.gBatchFun = {};
    state.gBatchFun[0] = 1;  // RX frequency only
    state.doc.gBandStr = "400 - 480 MHz";
    state.doc.gBandLow = 400;
    state.doc.gBandHigh = 480;
    start();
    ASSERT_TRUE(window->action(MenuItem::MnuBatch)->isEnabled());
    ASSERT_NE(grid(), nullptr);
    OnModal("FrmCHBatch", [](QWidget* w) {
        w->findChild<QPushButton*>("CommandApply")->click();
        w->findChild<QPushButton*>("CommandClose")->click();
    });
    trigger(MenuItem::MnuBatch);
    EXPECT_EQ(state.doc.gRadioData.CHCount, 128);
    const QString low = QString::fromStdString(TrimNullStr(state.doc.gRadioData.CH[127].RxFre));
    EXPECT_EQ(grid()->cellText(129, 1), low);
}

TEST_F(RadioCommandsTest, BatchEditWithoutItsLanguageFileSaysSoAndOpensNothing) {
    missingLangFile = [] { return std::string("/opt/tmk27p/language/english.ini"); };
    state.doc.gBandStr = "400 - 480 MHz";
    state.doc.gBandLow = 400;
    state.doc.gBandHigh = 480;
    start();
    bool opened = false;
    QTimer poll;  // closes the editor should it open
    QObject::connect(&poll, &QTimer::timeout, [&opened] {
        if (QWidget* w = QApplication::activeModalWidget(); w && w->objectName() == "FrmCHBatch") {
            opened = true;
            w->close();
        }
    });
    poll.start(5);
    trigger(MenuItem::MnuBatch);
    EXPECT_FALSE(opened);
    ASSERT_EQ(prompter.log.size(), 1u);
    EXPECT_EQ(prompter.log[0].text, "Language file is missing:\r\n/opt/tmk27p/language/english.ini");
    EXPECT_EQ(prompter.log[0].icon, PromptIcon::Critical);
}

}  // namespace
}  // namespace tmk
