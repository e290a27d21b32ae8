#pragma once
// The radio commands of the main window: Read from Radio, Write to Radio,
// Local Message, PassWord, Test Data Information and Set COM, and the
// windows a radio session asks for (progress, password, radio information,
// the channel grid after a read). The session itself runs in the engine on
// the main window's serial link and timers.
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "channels/channel_windows.h"
#include "comm/session.h"
#include "comm/ui/port_dialog.h"
#include "comm/ui/record_text_codec.h"
#include "comm/ui/test_data_window.h"
#include "platform/code_page.h"
#include "platform/file_dialogs.h"
#include "shell/app_state.h"
#include "shell/ui/main_window.h"

namespace tmk {

class ChannelGridWindow;
class ProgressWindow;

struct RadioCommandsDeps {
    AppState& state;
    Prompter& prompter;
    FileDialogs& dialogs;
    // The main window's serial control and its link and answer timers.
    SerialLink& link;
    Timer& linkTimer;
    Timer& waitTimer;
    // The system's port list, the device of a port number, and the writer
    // of a key of mysetup.ini (section "language").
    PortDialogServices ports;
    // The batch editor's texts (language text file) and the writer of
    // BatchFun.ini (none: empty texts, nothing saved).
    std::function<std::string(int)> langText = {};
    std::function<void()> saveBatchFun = {};
    // The path of the language text file when it is missing or unreadable,
    // else empty (none: never missing).
    std::function<std::string()> missingLangFile = {};
};

class RadioCommands : public SessionHost {
public:
    // Registers the commands and the channel grid window with the main window.
    RadioCommands(MainWindow& main, RadioCommandsDeps deps);
    ~RadioCommands() override;

    // Offers to save modified data (the question of File > Open), then reads.
    void mnuReadFromRadio_Click();
    // Commits every open editor, then starts the 100 ms WaitSaveDataTimer.
    void mnuWriteToRadio_Click();
    void WaitSaveDataTimer_Timer();
    void mnuEMG_Click();
    void MnuProPassWord_Click();
    void mnuTestData_Click();
    void mnuComm_Click();
    // Commits every open editor, then shows the batch channel editor modally.
    void MnuBatch_Click();
    // A new document replaces the working data: a running session ends first.
    void endRunningSession();
    // The open channel windows, as the rules that change channels refresh them.
    std::shared_ptr<ChannelWindows> channelWindows() const { return channelWindows_; }

    RadioSession& session() { return session_; }
    bool waitSaveDataPending() const { return waitSaveDataTimer_.isActive(); }
    ProgressWindow* progressWindow() const { return progress_; }

    // SessionHost
    void runProgressWindow(int commType) override;
    void showProgress(int percent) override;
    void resetProgress() override;
    void unloadProgressWindow() override;
    void enterPassword(std::string& password) override;
    void closeAllChildWindows() override;
    void readApplied() override;
    void showRadioInfo(const RadioInfoRec& info) override;

private:
    QWidget* createChannelGrid(MainWindow& main);
    RecordTextCodec codec() const;
    CodePage codePage() const;
    TestDataServices testDataServices();

    MainWindow& main_;
    RadioCommandsDeps deps_;
    RadioSession session_;
    QTimer waitSaveDataTimer_;
    ProgressWindow* progress_ = nullptr;
    // The shared row and refreshes of the open channel windows.
    std::shared_ptr<ChannelWindows> channelWindows_ = std::make_shared<ChannelWindows>();
};

}  // namespace tmk
