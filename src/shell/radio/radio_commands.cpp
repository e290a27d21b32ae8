#include "shell/radio/radio_commands.h"

#include "channels/ui/batch_window.h"
#include "channels/ui/channel_edit_window.h"
#include "channels/ui/channel_grid_window.h"
#include "comm/ui/password_dialog.h"
#include "comm/ui/progress_window.h"
#include "settings/ui/radio_info_view.h"
#include "comm/test_data.h"
#include "data/band_rules.h"
#include "lang/messages.h"
#include "shell/radio/radio_steps.h"
#include "shell/main_view.h"

namespace tmk {

RadioCommands::RadioCommands(MainWindow& main, RadioCommandsDeps deps)
    : main_(main),
      deps_(std::move(deps)),
      session_(SessionContext{deps_.state.doc, [this] { return deps_.state.comm; }, deps_.state.gPassWord,
                              deps_.state.gRadioInfo, RadioFlagsRef(deps_.state.gSetting.RadioFlag),
                              [this] { return deps_.state.gLanguage; }, deps_.prompter, *this},
               deps_.link, deps_.linkTimer, deps_.waitTimer) {
    waitSaveDataTimer_.setSingleShot(true);
    waitSaveDataTimer_.setInterval(100);
    QObject::connect(&waitSaveDataTimer_, &QTimer::timeout, [this] { WaitSaveDataTimer_Timer(); });

    main_.registerChildForm(kFrmCommChInfo, [this](MainWindow& m) { return createChannelGrid(m); });
    main_.registerChildForm(kFrmCHInfoEdit, [this](MainWindow&) -> QWidget* {
        return new ChannelEditWindow(deps_.state.doc, deps_.state.gLanguage, deps_.state.gHabit.UseOffsetTx != 0,
                                     deps_.prompter, channelWindows_, codePage());
    });
    main_.setCommand(MenuItem::mnuReadFromRadio, [this] { mnuReadFromRadio_Click(); });
    main_.setCommand(MenuItem::mnuWriteToRadio, [this] { mnuWriteToRadio_Click(); });
    main_.setCommand(MenuItem::mnuEMG, [this] { mnuEMG_Click(); });
    main_.setCommand(MenuItem::MnuProPassWord, [this] { MnuProPassWord_Click(); });
    main_.setCommand(MenuItem::mnuTestData, [this] { mnuTestData_Click(); });
    main_.setCommand(MenuItem::mnuComm, [this] { mnuComm_Click(); });
    main_.setCommand(MenuItem::MnuBatch, [this] { MnuBatch_Click(); });
}

RadioCommands::~RadioCommands() { session_.Abort(); }

CodePage RadioCommands::codePage() const {
    return CodePageOf(deps_.state.gStartLanguage);
}

RecordTextCodec RadioCommands::codec() const {
    const CodePage page = codePage();
    return {[page](const std::string& bytes) { return QString::fromStdString(ToUtf8(bytes, page)); },
            [page](const QString& text) { return FromUtf8(text.toStdString(), page); }};
}

QWidget* RadioCommands::createChannelGrid(MainWindow& m) {
    ChannelGridWindow::Hooks hooks;
    hooks.onLoad = [this, &m] {
        m.SetBandItemsVisible(BandHasDTMF(deps_.state.doc.gBandStr));
        m.LoadTree();
    };
    hooks.windows = channelWindows_;
    hooks.openChannelEditor = [&m] { m.ShowChildForm(kFrmCHInfoEdit); };
    return new ChannelGridWindow(deps_.state.doc, deps_.state.gLanguage, deps_.state.gHabit.UseOffsetTx != 0,
                                 deps_.prompter, hooks);
}

// ---------------------------------------------------------------- commands

void RadioCommands::mnuReadFromRadio_Click() {
    // A read replaces the working data: modified data is offered for saving
    // first, before any editor window is closed, and the read goes on only
    // when it was saved or the user answered No.
    if (!main_.documentCommands().OfferSave()) return;
    ReadFromRadio(session_);
}

void RadioCommands::mnuWriteToRadio_Click() {
    // An edit the user made in an open editor reaches the record before the
    // write begins (an editor the user never touched changes nothing); the
    // write itself starts on the next timer tick.
    main_.commitUserEdits();
    waitSaveDataTimer_.start();
}

void RadioCommands::WaitSaveDataTimer_Timer() {
    waitSaveDataTimer_.stop();
    WriteToRadio(session_);
}

void RadioCommands::mnuEMG_Click() {
    session_.BeginInfoRead();
}

void RadioCommands::MnuProPassWord_Click() { enterPassword(deps_.state.gPassWord); }

TestDataServices RadioCommands::testDataServices() {
    FileDialogs& dialogs = deps_.dialogs;
    return {[&dialogs](const std::string& filter) { return dialogs.openFile({filter, "*.ted"}); },
            [&dialogs](const std::string& filter, const std::string& preset) {
                return dialogs.saveFile(preset, {filter, "*.ted"}, ReplaceQuestion::None());
            },
            // Only a file that was read or written moves where the next dialog starts.
            [&dialogs](const std::string& path, TestDataBlock& buffer) {
                return dialogs.rememberIf(LoadTedFile(path, buffer), path);
            },
            [&dialogs](const std::string& path, const TestDataBlock& buffer) {
                return dialogs.rememberIf(SaveTedFile(path, buffer), path);
            },
            [](const std::string& dataPath) { return CompanionTedPath(dataPath).value_or(std::string()); }};
}

void RadioCommands::mnuTestData_Click() {
    Document& doc = deps_.state.doc;
    TestDataWindow w(deps_.state.gLanguage, doc.gTestData, doc.gFileName, deps_.prompter, testDataServices(), &main_);
    w.exec();
}

void RadioCommands::mnuComm_Click() {
    AppState& s = deps_.state;
    PortDialog d(s.gLanguage, s.comm.gComPort, s.comm.gHandshaking, deps_.ports, &main_);
    if (d.exec() == QDialog::Accepted) main_.ShowComPort();
}

void RadioCommands::MnuBatch_Click() {
    // A value the user is still typing in the grid or the channel editor
    // reaches the table first, so that it cannot overwrite what the batch
    // applies; an editor the user never touched changes nothing.
    main_.commitUserEdits();
    // Every caption of the batch editor comes from the language file: without
    // it the window would show no word at all.
    if (deps_.missingLangFile) {
        if (const std::string missing = deps_.missingLangFile(); !missing.empty()) {
            const Language lang = deps_.state.gLanguage;
            deps_.prompter.ask(msg::gMsgLangFileMissing(lang) + "\r\n" + missing, PromptButtons::OK,
                               PromptIcon::Critical);
            return;
        }
    }
    BatchWindow::Services services;
    services.langText = deps_.langText;
    services.saveBatchFun = deps_.saveBatchFun;
    services.windows = channelWindows_;
    BatchWindow w(deps_.state.doc, deps_.state.gLanguage, deps_.state.gBatchFun, deps_.prompter, services, &main_);
    w.exec();
}

void RadioCommands::endRunningSession() { session_.Abort(); }

// ---------------------------------------------------------------- session host

void RadioCommands::runProgressWindow(int commType) {
    ProgressWindow w(deps_.state.gLanguage, commType, &main_);
    progress_ = &w;
    w.runModal(
        deps_.prompter, [this] { return session_.StartLinkFromProgress(); }, [this] { session_.EndFailedStart(); });
    progress_ = nullptr;
}

void RadioCommands::showProgress(int percent) {
    if (progress_ && progress_->isVisible()) progress_->ShowPercent(percent);
}

void RadioCommands::resetProgress() {
    if (progress_) progress_->Reset();
}

void RadioCommands::unloadProgressWindow() {
    if (progress_) progress_->Unload();
}

void RadioCommands::enterPassword(std::string& password) {
    PasswordDialog d(deps_.state.gLanguage, password, codec(), &main_);
    d.exec();
}

void RadioCommands::closeAllChildWindows() { main_.CloseCurAllWindows(); }

void RadioCommands::readApplied() {
    main_.SetMainCaption();
    main_.Change_Language();
    main_.ShowChildForm(kFrmCommChInfo);
    main_.cascade();
}

void RadioCommands::showRadioInfo(const RadioInfoRec& info) {
    RadioInfoView v(deps_.state.gLanguage, info, codePage(), &main_);
    v.exec();
}

}  // namespace tmk
