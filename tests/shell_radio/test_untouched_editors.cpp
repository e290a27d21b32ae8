// What the user did not change stays as it was: a document opened and saved,
// a radio read and written back, editor windows closed or brought to the
// front, all without an edit, give back every byte.
#include <QStyle>
#include <QTreeWidget>

#include <optional>

#include "channels/grid_edit.h"
#include "radio_commands_fixture.h"
#include "shell/main_view.h"

namespace tmk::radio_test {
namespace {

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

constexpr int kRowOfChannel1 = 2;  // the grid's row of channel 1

// The ways the user brings an open editor window to the front.
enum class Front { Tree, EditMenu, WindowMenu, GridMoreCell, GridButton, Frame };

const char* FrontName(Front way) {
    switch (way) {
    case Front::Tree: return "tree";
    case Front::EditMenu: return "Edit menu";
    case Front::WindowMenu: return "Window menu";
    case Front::GridMoreCell: return "the grid's >> cell";
    case Front::GridButton: return "the grid's channel editor button";
    case Front::Frame: return "a click on its frame";
    }
    return "";
}

// The Edit menu item (and tree node) that shows the window; none for the
// channel editor, which the grid shows.
std::optional<MenuItem> EditItemOf(const QWidget* editor) {
    const std::pair<const char*, MenuItem> shownBy[] = {
        {kFrmCommChInfo, MenuItem::mnuChannelInfo}, {kFrmOptFeatures, MenuItem::mnuOptFeature},
        {kFrmKeyAssignm, MenuItem::mnuKeyAssignm},  {kFrmRadio, MenuItem::mnuRadioSet},
        {kFrmDTMF, MenuItem::mnuDTMF},              {kFrmEmbMsg, MenuItem::mnuEmbeddedMsg},
    };
    for (const auto& [name, item] : shownBy)
        if (editor->objectName() == name) return item;
    return std::nullopt;
}

// Counts the keys a control receives.
class KeySpy : public QObject {
public:
    explicit KeySpy(QWidget* control) { control->installEventFilter(this); }
    int keys = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) ++keys;
        return false;
    }
};

// Brings the editor window to the front as the user does it.
void BringToFront(MainWindow& window, ChannelGridWindow* grid, QWidget* editor, Front way) {
    auto* frame = qobject_cast<QMdiSubWindow*>(editor->parentWidget());
    ASSERT_NE(frame, nullptr);
    switch (way) {
    case Front::Tree: {
        auto* tree = window.findChild<QTreeWidget*>("TreeView1");
        const std::optional<MenuItem> item = EditItemOf(editor);
        ASSERT_TRUE(item);
        const QString text = QString::fromStdString(TreeText(*item, Language::English));
        const QList<QTreeWidgetItem*> nodes = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(nodes.size(), 1) << text.toStdString();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(nodes[0]).center());
        break;
    }
    case Front::EditMenu: {
        const std::optional<MenuItem> item = EditItemOf(editor);
        ASSERT_TRUE(item);
        ChooseFromMenu(window, *item);
        break;
    }
    case Front::WindowMenu: {
        QMenu* menu = window.action(MenuItem::mnuWindow)->menu();
        menu->popup(window.mapToGlobal(QPoint(10, 10)));
        QApplication::processEvents();
        QAction* entry = nullptr;
        for (QAction* a : menu->actions())
            if (a->text().endsWith(" " + frame->windowTitle())) entry = a;
        ASSERT_NE(entry, nullptr) << frame->windowTitle().toStdString();
        menu->setActiveAction(entry);
        QTest::keyClick(menu, Qt::Key_Return);
        break;
    }
    case Front::GridMoreCell: {
        QTableWidget* cells = grid->grid();
        const QModelIndex more = cells->model()->index(kRowOfChannel1 - 1, kGridMoreColumn);
        cells->scrollTo(more);
        QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, cells->visualRect(more).center());
        break;
    }
    case Front::GridButton: QTest::mouseClick(grid->CommandCHInfoEdit, Qt::LeftButton); break;
    case Front::Frame: {
        const int title = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 2, title / 2));
        break;
    }
    }
    QApplication::processEvents();
}

// Bringing an open editor window to the front, by each way the user has,
// stores nothing and gives the keyboard focus back to the control that had
// it: the document saved after it is the same file byte for byte, closing
// asks nothing, and the key typed next reaches that control. Each window has
// a box that shows a value its commit would store anew as that control, and
// another window held the focus in between.
TEST_F(RadioCommandsTest, AWindowBroughtToTheFrontStoresNothingAndKeepsItsFocus) {
    RadioDataRec data = DataEveryEditorWouldStoreAnew();
    data.CH[0].RxFre = "440.00030";  // channel 1, off the raster too
    const Bytes bytes = EncodeDataFile(data);
    const std::string file = settingsDir.write("mine.dat", std::string(bytes.begin(), bytes.end()));

    const std::vector<Front> everyWay{Front::Tree, Front::EditMenu, Front::WindowMenu, Front::Frame};
    const std::vector<Front> channelEditorWays{Front::WindowMenu, Front::GridMoreCell, Front::GridButton,
                                               Front::Frame};
    const int editors = 7;
    for (int e = 0; e < editors; ++e) {
        const bool channelEditor = e == 1;
        for (Front way : channelEditor ? channelEditorWays : everyWay) {
            TearDown();  // the program of the case before
            start();
            RegisterSettingsEditors(*window, state, radio->channelWindows());
            dialogs.openAnswers = {file};
            ChooseFromMenu(*window, MenuItem::mnuFileOpen);
            ASSERT_EQ(state.doc.gFileName, file);
            ASSERT_NE(grid(), nullptr);
            if (channelEditor) {
                // The user's first visit to channel 1's ">>" concludes the
                // grid's edit of the VFO (the grid's own rule) and opens the
                // channel editor on channel 1.
                window->activateWindow();
                QApplication::setActiveWindow(window.get());
                ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
                grid()->grid()->setCurrentCell(kRowOfChannel1 - 1, kGridMoreColumn);
            }
            const std::vector<FocusedEditor> focused = OpenEveryEditor(*window, grid());
            ASSERT_EQ(focused.size(), static_cast<std::size_t>(editors));
            const FocusedEditor& f = focused[static_cast<std::size_t>(e)];
            const FocusedEditor& other = focused[static_cast<std::size_t>(e == 3 ? 4 : 3)];
            SCOPED_TRACE(f.window->objectName().toStdString() + ", " + FrontName(way));
            FocusIn(*window, f);
            QWidget* control = QApplication::focusWidget();
            auto* box = qobject_cast<QLineEdit*>(control);
            if (box) box->selectAll();  // what the user types will replace it
            prompter.answers = {PromptAnswer::OK};
            ChooseFromMenu(*window, MenuItem::mnuFileSave);
            const std::vector<uint8_t> saved = ReadAll(file);
            ASSERT_FALSE(documents->IsDataChanged(state));

            // Another window takes the focus, then the user comes back.
            FocusIn(*window, other);
            BringToFront(*window, grid(), f.window, way);
            EXPECT_EQ(window->mdiArea()->activeSubWindow(), f.window->parentWidget());
            EXPECT_EQ(QApplication::focusWidget(), control);
            prompter.log.clear();
            prompter.answers = {PromptAnswer::OK};
            ChooseFromMenu(*window, MenuItem::mnuFileSave);
            EXPECT_EQ(Differences(ReadAll(file), std::string(saved.begin(), saved.end())), "");
            EXPECT_FALSE(documents->IsDataChanged(state));
            prompter.log.clear();
            EXPECT_TRUE(window->documentCommands().CanClose());
            EXPECT_TRUE(prompter.log.empty());

            // The key lands in the control; a box takes it as it would have
            // before: in place of its selected text.
            KeySpy spy(control);
            QTest::keyClick(window->windowHandle(), Qt::Key_5);
            EXPECT_EQ(spy.keys, 1);
            if (box) {
                EXPECT_EQ(box->text(), "5");
            }
        }
    }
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
// gave, with no warning but the write's question and end, though what it
// holds lies outside its band, and the user clicked over those values or
// left the focus in a box that shows one:
// - its VFO (a radio whose band the setup tool changed), shown with the focus
//   in the grid and in the channel editor;
// - its channels (a 136 - 174 MHz radio holding 476 MHz channels, one at the
//   highest frequency the radio can hold), clicked over in the grid.
TEST_F(RadioCommandsTest, ARadioReadAndWrittenBackUntouchedGetsEveryByteItGave) {
    const struct {
        const char* name;
        std::vector<const char*> channels;
        const char* band;
        const char* bandText;
        std::function<void()> visit;
    } cases[] = {
        {"the VFO outside the band", {"440.12500", "445.50000"}, "2", "400 - 480 MHz",
         [this] {
             grid()->grid()->setCurrentCell(0, 1);
             ASSERT_EQ(grid()->Text1->text(), "150.00000");
             auto* editor = dynamic_cast<ChannelEditWindow*>(window->ShowChildForm(kFrmCHInfoEdit));
             ASSERT_NE(editor, nullptr);
             editor->Text1->setFocus();
             ASSERT_EQ(editor->Text1->text(), "150.00000");
             ASSERT_TRUE(editor->Text1->hasFocus());
         }},
        {"channels outside the band", {"476.00000", "2147.48360", "476.50000"}, "0", "136 - 174 MHz",
         [this] {
             QTableWidget* cells = grid()->grid();
             for (const auto& [row, column] :
                  std::vector<std::pair<int, int>>{{1, 1}, {1, 3}, {7, 1}, {7, 3}, {9, 1}, {1, 6}, {0, 1}, {7, 1}})
                 QTest::mouseClick(cells->viewport(), Qt::LeftButton, {},
                                   cells->visualRect(cells->model()->index(row, column)).center());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();  // the program of the case before
        prompter.log.clear();
        const std::string dump = settingsDir / "dump.bin";
        auto sim = radiosim({"--memory", QString::fromStdString(RadioMemoryFile(settingsDir, "150.00000", c.channels)),
                             "--band", c.band, "--dump", QString::fromStdString(dump)});
        start();
        MessagesTakeTheFocus(prompter);
        ChooseFromMenu(*window, MenuItem::mnuReadFromRadio);
        ASSERT_TRUE(sessionEnds());
        ASSERT_EQ(prompter.texts(), (std::vector<std::string>{kReadAsk, "Read Data Completed."}));
        ASSERT_EQ(state.doc.gBandStr, c.bandText);
        const RadioImage given = radio->session().gRadioImage();

        ASSERT_NE(grid(), nullptr);
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        prompter.log.clear();
        c.visit();
        EXPECT_TRUE(prompter.log.empty());

        ChooseFromMenu(*window, MenuItem::mnuWriteToRadio);
        ASSERT_TRUE(sessionEnds());
        EXPECT_EQ(prompter.texts(), (std::vector<std::string>{kWriteAsk, "Write Data Completed."}));
        const std::vector<uint8_t> memory = ReadAll(dump);
        ASSERT_GE(memory.size(), 0x19F0u);
        std::vector<int> differ;
        for (int a = 0; a < 0x19F0; ++a)
            if (memory[a] != given[a]) differ.push_back(a);
        EXPECT_TRUE(differ.empty()) << differ.size() << " bytes differ, first at "
                                    << (differ.empty() ? 0 : differ[0]);
    }
}

// Walking through every editor without typing: the arrow keys and clicks
// over the grid's cells (the editor the grid placed at opening included),
// the channel editor opened by ">>" and tabbed through, the FM and autodial
// cells clicked one after the other, the message lines tabbed through. The
// document saved after it is the same file byte for byte, nothing asks or
// warns on the way, and closing asks nothing.
TEST_F(RadioCommandsTest, AWalkThroughEveryEditorWithoutTypingChangesNothing) {
    RadioDataRec data = DataEveryEditorWouldStoreAnew();
    data.CH[0].RxFre = "445.00030";
    data.DTMF.AutodialMemory[2].Code = std::string("123") + '\0' + std::string(12, ' ');
    data.DTMF.AutodialMemory[2].Len = 3;
    const Bytes bytes = EncodeDataFile(data);
    const std::string original(bytes.begin(), bytes.end());
    const std::string file = settingsDir.write("mine.dat", original);

    startOn(file);
    MessagesTakeTheFocus(prompter);
    prompter.log.clear();

    // The grid: its editor stands on the VFO's RX cell.
    ASSERT_TRUE(grid()->Text1->hasFocus());
    QTableWidget* cells = grid()->grid();
    auto key = [](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k);
        QApplication::processEvents();
    };
    cells->setFocus(Qt::MouseFocusReason);
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up}) {
        key(k);
        cells->setFocus(Qt::MouseFocusReason);  // from a placed editor, back to the grid
    }
    for (const auto& [row, column] : std::vector<std::pair<int, int>>{{1, 1}, {0, 1}, {0, 3}, {1, 6}, {1, 1}, {0, 1}})
        QTest::mouseClick(cells->viewport(), Qt::LeftButton, {},
                          cells->visualRect(cells->model()->index(row, column)).center());
    QTest::mouseClick(cells->viewport(), Qt::LeftButton, {},
                      cells->visualRect(cells->model()->index(1, kGridMoreColumn)).center());
    auto* editor = dynamic_cast<ChannelEditWindow*>(window->findChildForm(kFrmCHInfoEdit));
    ASSERT_NE(editor, nullptr);
    for (int i = 0; i < 20; ++i) key(Qt::Key_Tab);
    for (int i = 0; i < 5; ++i) key(Qt::Key_Backtab);

    auto* fm = dynamic_cast<RadioWindow*>(window->ShowChildForm(kFrmRadio));
    ASSERT_NE(fm, nullptr);
    for (int row : {1, 2, 2, 5, 1}) ClickCell(fm->MSFlexGrid1, row, fm->Text1);
    for (int i = 0; i < 8; ++i) key(Qt::Key_Tab);

    auto* dtmf = dynamic_cast<DtmfWindow*>(window->ShowChildForm(kFrmDTMF));
    ASSERT_NE(dtmf, nullptr);
    for (int row : {3, 1, 3, 2}) ClickCell(dtmf->MSFlexGrid1, row, dtmf->Text3);
    for (int i = 0; i < 4; ++i) key(Qt::Key_Tab);

    auto* message = dynamic_cast<EmbMsgWindow*>(window->ShowChildForm(kFrmEmbMsg));
    ASSERT_NE(message, nullptr);
    message->Text1[0]->setFocus(Qt::MouseFocusReason);
    for (int i = 0; i < 4; ++i) key(Qt::Key_Tab);

    EXPECT_TRUE(prompter.log.empty());
    EXPECT_FALSE(documents->IsDataChanged(state));
    prompter.answers = {PromptAnswer::OK};
    ChooseFromMenu(*window, MenuItem::mnuFileSave);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"\"mine.dat\"file will be Overwrite,Continue?"});
    EXPECT_EQ(Differences(ReadAll(file), original), "");
    prompter.log.clear();
    EXPECT_TRUE(window->documentCommands().CanClose());
    EXPECT_TRUE(prompter.log.empty());
}

}  // namespace
}  // namespace tmk::radio_test
