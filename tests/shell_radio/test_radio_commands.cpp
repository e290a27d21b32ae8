// The radio commands through the real main window, offscreen, against the
// simulated radio on a pseudo-terminal: what the user sees and what the
// radio ends up holding.
#include "radio_commands_fixture.h"
#include "shell/radio/program_radio.h"

namespace tmk::radio_test {
namespace {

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

// The program's port dialog names the device behind a number linked in the
// settings folder's ports/: the adapter's name the link points to, and the
// device that name reaches; never the link itself. In both languages, with
// the whole text in view.
TEST_F(RadioCommandsTest, PortDialogShowsTheDeviceBehindALinkedNumber) {
    namespace fs = std::filesystem;
    const std::string root = fs::canonical(settingsDir.path()).string();
    settingsDir.write("ttyUSB0", "");  // stands in for the adapter's device node
    const std::string byId = root + "/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    fs::create_directories(root + "/serial/by-id");
    fs::create_symlink("../../ttyUSB0", byId);
    fs::create_directories(root + "/ports");
    fs::create_symlink(byId, root + "/ports/COM9");
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(static_cast<int>(language));
        state.gLanguage = language;
        state.comm.gComPort = 9;
        documents = std::make_unique<ProgramDocumentStore>(folders);
        window = std::make_unique<MainWindow>(state, prompter, dialogs, store, *documents);
        ProgramRadio program(*window, state, prompter, dialogs, folders);
        window->load();
        window->show();
        QString shown;
        bool whole = false;
        OnModal("FrmComSet", [&](QWidget* d) {
            EXPECT_EQ(d->findChild<QComboBox*>("Combo1")->currentText(), "COM9");
            auto* label = d->findChild<QLabel*>("LabelDevice");
            shown = label->text();
            whole = label->isVisible() && label->width() >= label->sizeHint().width() &&
                    d->rect().contains(label->geometry());
            d->findChild<QPushButton*>("CommandCancel")->click();
        });
        trigger(MenuItem::mnuComm);
        EXPECT_EQ(shown.toStdString(), byId + " (" + root + "/ttyUSB0)");
        EXPECT_TRUE(whole);
        window.reset();
    }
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
}  // namespace tmk::radio_test
