// Where the user moves the focus decides what a box stores: every editor's
// box, every way the focus moves (the keys, a click, a mnemonic, a menu
// opened by Alt+letter or by the mouse and closed with Escape, the box's own
// context menu, another window and back), touched or not. Only moving on to
// another control, or another window for a box that stores when it loses
// the focus, stores, and only what the user changed; after a menu or another
// window the box has its caret and selection as they were, so what the user
// types next goes on from there.
#include <QClipboard>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "radio_commands_fixture.h"
#include "shell/main_view.h"
#include "support/user_events.h"

namespace tmk::radio_test {
namespace {

using test::ClickAt;
using test::OpenContextMenu;
using test::PressKey;
using test::TypeKeys;

// A document whose every box shows a value its commit would store anew.
RadioDataRec Data() {
    auto record = ReadRecord(test::ShareDir() + "/Init/RN572_2.dat", kDataFileSize, Missing::Fail);
    EXPECT_TRUE(record);
    RadioDataRec data = DecodeDataFile(record.value_or(Bytes(kDataFileSize)));
    data.VFO.RxFre = "440.00030";
    data.CH[0].RxFre = "440.00030";
    data.CH[0].CHName = "KEEP";
    data.EmbMsg.Line1 = std::string("abc") + '\0' + "xyz" + std::string(25, ' ');
    data.FM.FMCH[1] = "88.82 ";
    data.FM.ScanFre = "88.80 ";
    data.DTMF.AutodialMemory[2].Code = std::string("123") + '\0' + std::string(12, ' ');
    data.DTMF.AutodialMemory[2].Len = 3;
    data.DTMF.BOTCode.Code = "1234            ";
    data.DTMF.BOTCode.Len = 4;
    // What opening the settings editors stores by their own rules.
    data.OptFeat.VOXDelay = 1;
    data.OptFeat.WorkCH = 0;
    data.DTMF.Speed = 1;
    return data;
}

QPoint CellCentre(QTableWidget* grid, int row, int column) {
    return grid->visualRect(grid->model()->index(row, column)).center();
}

// A box of an editor window, as the user reaches it.
struct Box {
    const char* name;
    const char* window;  // the editor window's name
    // The user's click that enters the box; the box.
    std::function<QLineEdit*(QWidget* window)> enter;
    // A click on another control of the window.
    std::function<void(QWidget* window)> clickOther;
    QString typed;
    // The record holds what was typed.
    std::function<bool(const RadioDataRec&)> holdsTyped;
    bool storesWhenAnotherWindowTakesIt;  // a box that stores when it loses the focus
    bool storesAsTyped;                   // every change is stored at once
    bool contextMenu;                     // the box has its own context menu
    bool selectsOnEntry = true;           // entered, the box selects its text
};

template <class W>
W* As(QWidget* w) {
    auto* window = dynamic_cast<W*>(w);
    EXPECT_NE(window, nullptr);
    return window;
}

std::vector<Box> Boxes() {
    return {
        {"grid RX of channel 1", kFrmCommChInfo,
         [](QWidget* w) {
             QTableWidget* grid = As<ChannelGridWindow>(w)->grid();
             ClickAt(grid->viewport(), Qt::LeftButton, CellCentre(grid, 1, 1));
             return As<ChannelGridWindow>(w)->Text1;
         },
         [](QWidget* w) {
             QTableWidget* grid = As<ChannelGridWindow>(w)->grid();
             ClickAt(grid->viewport(), Qt::LeftButton, CellCentre(grid, 1, 6));
         },
         "441.50000", [](const RadioDataRec& d) { return d.CH[0].RxFre.view() == "441.50000"; }, false, false,
         false},
        {"channel editor RX", kFrmCHInfoEdit, [](QWidget* w) {
             ClickAt(As<ChannelEditWindow>(w)->Text2);  // the window gave the RX box the focus
             ClickAt(As<ChannelEditWindow>(w)->Text1);
             return As<ChannelEditWindow>(w)->Text1;
         },
         [](QWidget* w) { ClickAt(As<ChannelEditWindow>(w)->Text2); }, "441.50000",
         [](const RadioDataRec& d) { return d.CH[0].RxFre.view() == "441.50000"; }, true, false, false},
        {"channel editor name", kFrmCHInfoEdit, [](QWidget* w) {
             ClickAt(As<ChannelEditWindow>(w)->Text4);
             return As<ChannelEditWindow>(w)->Text4;
         },
         [](QWidget* w) { ClickAt(As<ChannelEditWindow>(w)->Text1); }, "AB",
         [](const RadioDataRec& d) { return TrimNullStr(d.CH[0].CHName) == "AB"; }, true, false, true},
        {"FM scan frequency", kFrmRadio, [](QWidget* w) {
             ClickAt(As<RadioWindow>(w)->Text2);
             return As<RadioWindow>(w)->Text2;
         },
         [](QWidget* w) {
             QTableWidget* grid = As<RadioWindow>(w)->MSFlexGrid1;
             ClickAt(grid->viewport(), Qt::LeftButton, CellCentre(grid, 4, 1));
         },
         "88.90", [](const RadioDataRec& d) { return d.FM.ScanFre.view() == "88.90 "; }, true, false, true},
        {"FM channel 2", kFrmRadio, [](QWidget* w) {
             QTableWidget* grid = As<RadioWindow>(w)->MSFlexGrid1;
             ClickAt(grid->viewport(), Qt::LeftButton, CellCentre(grid, 1, 1));
             return As<RadioWindow>(w)->Text1;
         },
         [](QWidget* w) { ClickAt(As<RadioWindow>(w)->Text2); }, "88.9",
         [](const RadioDataRec& d) { return d.FM.FMCH[1].view() == "88.90 "; }, false, false, false},
        {"autodial memory 3", kFrmDTMF, [](QWidget* w) {
             QTableWidget* grid = As<DtmfWindow>(w)->MSFlexGrid1;
             ClickAt(grid->viewport(), Qt::LeftButton, CellCentre(grid, 2, 1));
             return As<DtmfWindow>(w)->Text3;
         },
         [](QWidget* w) {
             auto* tabs = As<DtmfWindow>(w)->SSTab1->findChild<QTabBar*>();
             ClickAt(tabs, Qt::LeftButton, tabs->tabRect(0).center());
         },
         "45", [](const RadioDataRec& d) { return d.DTMF.AutodialMemory[2].Code.view() == "45              "; },
         false, true, true},
        {"DTMF code BOT", kFrmDTMF, [](QWidget* w) {
             As<DtmfWindow>(w)->SSTab1->setCurrentIndex(0);
             ClickAt(As<DtmfWindow>(w)->Text1[0]);
             return As<DtmfWindow>(w)->Text1[0];
         },
         [](QWidget* w) { ClickAt(As<DtmfWindow>(w)->Text1[1]); }, "45",
         [](const RadioDataRec& d) { return d.DTMF.BOTCode.Code.view() == "45              "; }, false, true, true},
        {"embedded message line 1", kFrmEmbMsg, [](QWidget* w) {
             ClickAt(As<EmbMsgWindow>(w)->Text1[1]);  // the window gave line 1 the focus
             ClickAt(As<EmbMsgWindow>(w)->Text1[0]);
             return As<EmbMsgWindow>(w)->Text1[0];
         },
         [](QWidget* w) { ClickAt(As<EmbMsgWindow>(w)->Text1[1]); }, "hello",
         [](const RadioDataRec& d) { return d.EmbMsg.Line1.view().substr(0, 6) == std::string("hello") + '\0'; },
         true, false, false, false},
    };
}

enum class Move {
    Tab,
    Backtab,
    ClickOther,
    Mnemonic,  // Alt+C, the window's Close button
    AltMenuEscape,
    MouseMenuEscape,
    ContextMenuEscape,
    ContextCut,
    ContextDelete,
    ContextPaste,
    AnotherWindowAndBack,
};

const char* MoveName(Move m) {
    switch (m) {
    case Move::Tab: return "Tab";
    case Move::Backtab: return "Backtab";
    case Move::ClickOther: return "a click on another control";
    case Move::Mnemonic: return "the Close button's mnemonic";
    case Move::AltMenuEscape: return "Alt+F, Escape";
    case Move::MouseMenuEscape: return "the Edit menu opened by the mouse, Escape";
    case Move::ContextMenuEscape: return "a right click, Escape";
    case Move::ContextCut: return "the context menu's Cut";
    case Move::ContextDelete: return "the context menu's Delete";
    case Move::ContextPaste: return "the context menu's Paste";
    case Move::AnotherWindowAndBack: return "the tree and back by the window's title";
    }
    return "";
}

bool Leaves(Move m) { return m == Move::Tab || m == Move::Backtab || m == Move::ClickOther || m == Move::Mnemonic; }

class FocusMovesTest : public RadioCommandsTest {
protected:
    RadioDataRec data = Data();
    std::string file;

    void SetUp() override {
        RadioCommandsTest::SetUp();
        const Bytes bytes = EncodeDataFile(data);
        file = settingsDir.write("mine.dat", std::string(bytes.begin(), bytes.end()));
    }

    void openDocument(Language language) {
        startOn(file, language);
        ASSERT_TRUE(state.doc.gRadioData == data);
    }

    QWidget* showEditor(const char* name) {
        if (std::string(name) == kFrmCHInfoEdit) {
            // The grid's ">>" on channel 1 opens it there.
            QTableWidget* cells = grid()->grid();
            ClickAt(cells->viewport(), Qt::LeftButton, CellCentre(cells, 1, kGridMoreColumn));
            return window->findChildForm(kFrmCHInfoEdit);
        }
        if (std::string(name) == kFrmCommChInfo) return grid();
        return window->ShowChildForm(name);
    }
};

TEST_F(FocusMovesTest, WhereTheFocusWentDecidesWhatABoxStores) {
    const std::vector<Move> moves{Move::Tab,           Move::Backtab,           Move::ClickOther,
                                  Move::Mnemonic,      Move::AltMenuEscape,     Move::MouseMenuEscape,
                                  Move::ContextMenuEscape, Move::ContextCut,    Move::ContextDelete,
                                  Move::ContextPaste,  Move::AnotherWindowAndBack};
    for (const Language language : {Language::English, Language::Chinese})
    for (const Box& b : Boxes()) {
        for (const Move move : moves) {
            const bool contextAction = move == Move::ContextCut || move == Move::ContextDelete ||
                                       move == Move::ContextPaste;
            if (contextAction && !b.contextMenu) continue;
            for (const bool touched : {false, true}) {
                SCOPED_TRACE(std::string(b.name) + ", " + MoveName(move) + (touched ? ", typed" : ", untouched") +
                             (language == Language::Chinese ? ", Chinese" : ""));
                openDocument(language);
                QPointer<QWidget> editor = showEditor(b.window);
                ASSERT_NE(editor, nullptr);
                QPointer<QLineEdit> box = b.enter(editor);
                ASSERT_TRUE(box->hasFocus());
                // Entered by the user: its whole text is selected, or the
                // user selects it.
                if (b.selectsOnEntry)
                    EXPECT_EQ(box->selectedText(), box->text());
                else
                    PressKey(Qt::Key_A, Qt::ControlModifier);
                if (touched)
                    TypeKeys(b.typed);
                else
                    PressKey(Qt::Key_End);
                PressKey(Qt::Key_Left, Qt::ShiftModifier);  // the last character selected
                const QString before = box->text();
                ASSERT_FALSE(before.isEmpty());
                const RadioDataRec afterTyping = state.doc.gRadioData;
                if (touched && b.storesAsTyped)
                    EXPECT_TRUE(b.holdsTyped(afterTyping));
                else
                    EXPECT_TRUE(afterTyping == data);  // nothing is stored while the user types
                prompter.log.clear();

                switch (move) {
                case Move::Tab: PressKey(Qt::Key_Tab); break;
                case Move::Backtab: PressKey(Qt::Key_Backtab, Qt::ShiftModifier); break;
                case Move::ClickOther: b.clickOther(editor); break;
                case Move::Mnemonic:
                    PressKey(Qt::Key_C, Qt::AltModifier);
                    EXPECT_TRUE(QTest::qWaitFor([&editor] { return editor.isNull(); }, 5000));
                    break;
                case Move::AltMenuEscape:
                    PressKey(Qt::Key_F, Qt::AltModifier);
                    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
                    EXPECT_TRUE(state.doc.gRadioData == afterTyping);  // the menu is open
                    PressKey(Qt::Key_Escape);
                    break;
                case Move::MouseMenuEscape:
                    ASSERT_NE(test::OpenMenuByMouse(window->menuBar(), window->action(MenuItem::mnuEdit)->text()),
                              nullptr);
                    EXPECT_TRUE(state.doc.gRadioData == afterTyping);
                    PressKey(Qt::Key_Escape);
                    break;
                case Move::ContextMenuEscape:
                    ClickAt(box, Qt::RightButton);
                    EXPECT_EQ(QApplication::activePopupWidget() != nullptr, b.contextMenu);
                    if (QApplication::activePopupWidget()) PressKey(Qt::Key_Escape);
                    break;
                case Move::ContextCut: test::ChooseMenuItem(OpenContextMenu(box), "Cu&t"); break;
                case Move::ContextDelete: test::ChooseMenuItem(OpenContextMenu(box), "Delete"); break;
                case Move::ContextPaste:
                    QApplication::clipboard()->setText("6");
                    test::ChooseMenuItem(OpenContextMenu(box), "&Paste");
                    break;
                case Move::AnotherWindowAndBack: {
                    auto* tree = window->findChild<QTreeWidget*>("TreeView1");
                    ClickAt(tree->viewport(), Qt::LeftButton, QPoint(5, tree->viewport()->height() - 5));
                    ASSERT_TRUE(tree->hasFocus());
                    auto* frame = qobject_cast<QMdiSubWindow*>(editor->parentWidget());
                    ClickAt(frame, Qt::LeftButton, QPoint(frame->width() / 2, 6));
                    break;
                }
                }
                EXPECT_TRUE(prompter.log.empty());

                if (Leaves(move)) {
                    EXPECT_TRUE(!box || !box->hasFocus());
                    EXPECT_EQ(move == Move::Mnemonic, editor.isNull());
                    if (touched)
                        EXPECT_TRUE(b.holdsTyped(state.doc.gRadioData));
                    else
                        EXPECT_TRUE(state.doc.gRadioData == data);
                    continue;
                }
                // Nothing was left: the box has the focus, its selection as
                // it was, and the next key goes on from there.
                ASSERT_TRUE(box && box->hasFocus()) << QApplication::focusWidget();
                if (move == Move::AnotherWindowAndBack && touched && b.storesWhenAnotherWindowTakesIt)
                    EXPECT_TRUE(b.holdsTyped(state.doc.gRadioData));
                else if (!b.storesAsTyped)
                    EXPECT_TRUE(state.doc.gRadioData == afterTyping);
                QString expected = before.chopped(1);
                if (contextAction) {
                    if (move == Move::ContextPaste) expected += "6";
                    EXPECT_EQ(box->text(), expected);
                } else {
                    EXPECT_EQ(box->text(), before);
                    EXPECT_EQ(box->selectedText(), before.right(1));
                }
                PressKey(Qt::Key_7);
                EXPECT_EQ(box->text(), expected + "7");
            }
        }
    }
}

// The grid's editor placed at opening has its whole text selected; the
// user opens another editor from the tree, types there, and comes back by
// the tree: the grid's editor still has its whole text selected, and the
// digit typed next replaces it.
TEST_F(FocusMovesTest, TheSelectionOfTheGridsPlacedEditorOutlastsAnotherWindow) {
    openDocument(Language::English);
    QLineEdit* placed = grid()->Text1;
    ASSERT_TRUE(placed->hasFocus());
    ASSERT_EQ(placed->selectedText(), "440.00030");
    auto* tree = window->findChild<QTreeWidget*>("TreeView1");
    auto clickNode = [tree](MenuItem item) {
        const QString text = QString::fromStdString(TreeText(item, Language::English));
        const QList<QTreeWidgetItem*> nodes = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(nodes.size(), 1) << text.toStdString();
        ClickAt(tree->viewport(), Qt::LeftButton, tree->visualItemRect(nodes[0]).center());
    };
    clickNode(MenuItem::mnuEmbeddedMsg);
    auto* message = dynamic_cast<EmbMsgWindow*>(window->findChildForm(kFrmEmbMsg));
    ASSERT_NE(message, nullptr);
    ClickAt(message->Text1[1]);
    TypeKeys("x");
    clickNode(MenuItem::mnuChannelInfo);
    ASSERT_TRUE(placed->hasFocus());
    EXPECT_EQ(placed->selectedText(), "440.00030");
    PressKey(Qt::Key_5);
    EXPECT_EQ(placed->text(), "5");
    EXPECT_TRUE(state.doc.gRadioData.VFO.RxFre == data.VFO.RxFre);
}

// A frequency typed out of the band is told once, however the edit is
// concluded, though the message's window takes the focus from the control
// the user went to (or from the box itself): the conclusion never runs again
// while its own message is showing.
TEST_F(FocusMovesTest, AConclusionTellsItsMessageOnce) {
    const std::string outOfRange = "Frequency is out of range.";
    const struct {
        const char* name;
        const char* editor;
        std::function<void()> conclude;
    } cases[] = {
        {"grid, Tab", kFrmCommChInfo, [] { PressKey(Qt::Key_Tab); }},
        {"grid, Write", kFrmCommChInfo, [this] { trigger(MenuItem::mnuWriteToRadio); }},
        {"channel editor, Tab", kFrmCHInfoEdit, [] { PressKey(Qt::Key_Tab); }},
        {"channel editor, Enter", kFrmCHInfoEdit, [] { PressKey(Qt::Key_Return); }},
        {"channel editor, the tree", kFrmCHInfoEdit,
         [this] { ClickAt(window->findChild<QTreeWidget*>("TreeView1")->viewport(), Qt::LeftButton, QPoint(5, 5)); }},
        {"channel editor, Save", kFrmCHInfoEdit, [this] { trigger(MenuItem::mnuFileSave); }},
        {"channel editor, Save As", kFrmCHInfoEdit,
         [this, outOfRange] {
             // The edit is stored, and its message told, before the dialog shows.
             const auto focus = dialogs.whileShown;
             dialogs.whileShown = [this, outOfRange, focus] {
                 const std::vector<std::string> texts = prompter.texts();
                 EXPECT_EQ(std::count(texts.begin(), texts.end(), outOfRange), 1);
                 focus();
             };
             trigger(MenuItem::mnuFileSaveAs);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openDocument(Language::English);
        MessagesTakeTheFocus(prompter);
        dialogs.whileShown = prompter.whileShown;  // a dialog's window takes it too
        QWidget* editor = showEditor(c.editor);
        ASSERT_NE(editor, nullptr);
        QLineEdit* box = std::string(c.editor) == kFrmCHInfoEdit ? As<ChannelEditWindow>(editor)->Text1
                                                                 : As<ChannelGridWindow>(editor)->Text1;
        if (std::string(c.editor) == kFrmCommChInfo) {
            QTableWidget* cells = grid()->grid();
            ClickAt(cells->viewport(), Qt::LeftButton, CellCentre(cells, 1, 1));
        } else {
            ClickAt(As<ChannelEditWindow>(editor)->Text2);
            ClickAt(box);
        }
        ASSERT_TRUE(box->hasFocus());
        TypeKeys("4");
        prompter.log.clear();
        prompter.answers = {PromptAnswer::OK, PromptAnswer::Cancel, PromptAnswer::Cancel};
        c.conclude();
        const std::vector<std::string> texts = prompter.texts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), outOfRange), 1);
        prompter.whileShown = {};
        dialogs.whileShown = {};
    }
}

}  // namespace
}  // namespace tmk::radio_test
