#pragma once
// The radio commands' tests: a real main window, offscreen, with the radio
// commands on a real serial link to the simulated radio on a pseudo-terminal.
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

namespace tmk::radio_test {

inline constexpr int kSimPort = 7;
inline const std::string kCheckLink = msg::gMsgCheckLink(Language::English);
inline const std::string kReadAsk = msg::gMsgReadAsk(Language::English);
inline const std::string kWriteAsk = msg::gMsgWriteAsk(Language::English);

inline QApplication& App() {
    static int argc = 1;
    static char arg0[] = "test_radio_commands";
    static char* argv[] = {arg0, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Runs events until `done` holds; false after `ms`.
inline bool WaitFor(const std::function<bool()>& done, int ms = 180000) { return RunEventsUntil(done, ms); }

// A message's window takes the focus while it is shown, as a real one does.
inline void MessagesTakeTheFocus(test::ScriptedPrompter& prompter) {
    prompter.whileShown = [] {
        QWidget message;
        message.show();
        message.activateWindow();
        QApplication::setActiveWindow(&message);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&message));
    };
}

// Runs `act` on the modal window named `name` as soon as it shows.
inline void OnModal(const QString& name, std::function<void(QWidget*)> act) {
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

inline std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The radio's memory: two channels of the band "400 - 480 MHz" (channels 1
// and 7, or channels 1, 7, 9, ... at the frequencies given) and a serial
// number in its information area; the VFO at the frequency given.
inline std::string RadioMemoryFile(const test::TempFolder& dir, const char* vfo = "440.00000",
                                   std::vector<const char*> channels = {"440.12500", "445.50000"}) {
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
    for (std::size_t i = 0; i < channels.size(); ++i)
        data.CH[i] = channel(i == 0 ? 1 : static_cast<int>(5 + 2 * i), channels[i]);
    data.CHCount = static_cast<int16_t>(channels.size());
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
    // A program, in the language given, with every editor window registered,
    // its main window active and large enough for them all, on the file.
    void startOn(const std::string& file, Language language = Language::English) {
        TearDown();
        state.setLanguage(language);
        start();
        RegisterSettingsEditors(*window, state, radio->channelWindows());
        window->resize(1600, 1100);
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        dialogs.openAnswers = {file};
        trigger(MenuItem::mnuFileOpen);
        ASSERT_EQ(state.doc.gFileName, file);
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

inline const std::string kSaveAsk = "File has been modify,save it now?";
inline const std::string kNoPort = "Cannot Open Communication Port.";

}  // namespace tmk::radio_test
