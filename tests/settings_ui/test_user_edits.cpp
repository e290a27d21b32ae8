// What each settings editor counts as the user's edit. An editor the user
// never touched holds none: the program's commit before a save or a write
// changes nothing, nor does a menu opening over its box or another window
// taking the focus, whatever the box shows (a line with bytes after its NUL,
// a frequency off the raster, a memory with bytes after its digits). What
// the user typed is held until the commit stores it; a pick is stored at
// once.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>

#include <functional>
#include <memory>

#include "settings/ui/dtmf_window.h"
#include "settings/ui/emb_msg_window.h"
#include "settings/ui/key_assign_window.h"
#include "settings/ui/opt_features_window.h"
#include "settings/ui/radio_window.h"
#include "settings_window_fixture.h"
#include "support/scripted_prompter.h"

namespace tmk {
namespace {

using test::Key;
using test::Pick;
using test::Type;

struct UserEditCase {
    const char* name;
    std::function<void(Document&)> prepare;
    std::function<QWidget*(Document&)> open;
    // Puts the focus where the user would, typing nothing; the control.
    std::function<QWidget*(QWidget*)> focus;
    // The user's edit in that control, and whether the window then holds it
    // (a pick is stored at once).
    std::function<void(QWidget*)> edit;
    bool held;
    // The edit reached the record.
    std::function<bool(const Document&)> stored;
};

void ReplaceText(QWidget* box, const QString& text) {
    static_cast<QLineEdit*>(box)->selectAll();
    Key(box, Qt::Key_Backspace, "\b");
    Type(box, text);
}

template <class W>
W& As(QWidget* w) {
    return *static_cast<W*>(w);
}

test::ScriptedPrompter gPrompter;

const UserEditCase kCases[] = {
    {"embedded message",
     [](Document& d) { d.gRadioData.EmbMsg.Line1 = std::string("abc") + '\0' + "xyz" + std::string(25, ' '); },
     [](Document& d) -> QWidget* { return new EmbMsgWindow(d, Language::English, CodePage::Windows1252); },
     [](QWidget* w) -> QWidget* {
         As<EmbMsgWindow>(w).Text1[0]->setFocus();
         return As<EmbMsgWindow>(w).Text1[0];
     },
     [](QWidget* box) { ReplaceText(box, "abd"); }, true,
     [](const Document& d) { return d.gRadioData.EmbMsg.Line1.raw() == std::string("abd") + '\0' + std::string(28, ' '); }},
    {"FM channel",
     [](Document& d) { d.gRadioData.FM.FMCH[0] = "88.82 "; },
     [](Document& d) -> QWidget* { return new RadioWindow(d, Language::English); },
     [](QWidget* w) -> QWidget* {
         auto& r = As<RadioWindow>(w);
         emit r.MSFlexGrid1->cellClicked(0, 1);  // the editor over channel 1, showing 88.82
         return r.Text1;
     },
     [](QWidget* box) { ReplaceText(box, "90"); }, true,
     [](const Document& d) { return d.gRadioData.FM.FMCH[0].raw() == "90.00 "; }},
    {"FM scan frequency",
     [](Document& d) { d.gRadioData.FM.ScanFre = "88.82 "; },
     [](Document& d) -> QWidget* { return new RadioWindow(d, Language::English); },
     [](QWidget* w) -> QWidget* {
         As<RadioWindow>(w).Text2->setFocus();
         return As<RadioWindow>(w).Text2;
     },
     [](QWidget* box) { ReplaceText(box, "90"); }, true,
     [](const Document& d) { return d.gRadioData.FM.ScanFre.raw() == "90.00 "; }},
    {"DTMF autodial memory",
     [](Document& d) {
         d.gRadioData.DTMF.AutodialMemory[0].Code = "5";
         d.gRadioData.DTMF.AutodialMemory[0].Len = 1;
         DTMFCodeRec& m = d.gRadioData.DTMF.AutodialMemory[1];
         m.Code = std::string("12") + '\0' + "3" + std::string(12, ' ');
         m.Len = 2;
         d.gRadioData.OptFeat.AutodialMem = 2;
     },
     [](Document& d) -> QWidget* { return new DtmfWindow(ChannelContext{d, gPrompter, Language::English, nullptr}); },
     [](QWidget* w) -> QWidget* {
         auto& t = As<DtmfWindow>(w);
         t.MSFlexGrid1->setCurrentCell(1, 1);  // memory 2 entered, showing 12
         return t.Text3;
     },
     // Emptying the memory the function setup names: the reference falls
     // back to memory 1 when the edit ends.
     [](QWidget* box) { ReplaceText(box, ""); }, true,
     [](const Document& d) {
         return d.gRadioData.DTMF.AutodialMemory[1].Len == 0 && d.gRadioData.OptFeat.AutodialMem == 1;
     }},
    {"key setting",
     [](Document&) {},
     [](Document& d) -> QWidget* { return new KeyAssignWindow(d, Language::English); },
     [](QWidget* w) -> QWidget* {
         As<KeyAssignWindow>(w).Combo1[1]->setFocus();
         return As<KeyAssignWindow>(w).Combo1[1];
     },
     [](QWidget* list) { Pick(static_cast<QComboBox*>(list), "Squelch Off"); }, false,
     [](const Document& d) { return d.gRadioData.KeyAssign.PF2 == 1; }},
    {"function setup",
     [](Document&) {},
     [](Document& d) -> QWidget* { return new OptFeaturesWindow(d, Language::English, 0, CodePage::Windows1252); },
     [](QWidget* w) -> QWidget* {
         As<OptFeaturesWindow>(w).Combo1[0]->setFocus();
         return As<OptFeaturesWindow>(w).Combo1[0];
     },
     [](QWidget* list) { Pick(static_cast<QComboBox*>(list), "7"); }, false,
     [](const Document& d) { return d.gRadioData.OptFeat.SquelchLevel == 7; }},
};

TEST(SettingsEditors, OnlyTheUsersEditIsCommitted) {
    for (const UserEditCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Document doc;
        c.prepare(doc);
        std::unique_ptr<QWidget> window(c.open(doc));
        auto* editor = dynamic_cast<EditorWindow*>(window.get());
        ASSERT_NE(editor, nullptr);
        test::Activate(window.get());
        const RadioDataRec opened = doc.gRadioData;  // as the window's opening stored it

        QWidget* control = c.focus(window.get());
        ASSERT_TRUE(control->hasFocus());
        EXPECT_FALSE(editor->holdsUserEdit());
        {
            // A menu opens over the focused box and closes again.
            QMenu menu;
            menu.addAction("File");
            menu.popup(window->mapToGlobal(QPoint(0, 0)));
            QApplication::processEvents();
            menu.close();
            QApplication::processEvents();
        }
        EXPECT_EQ(doc.gRadioData, opened);
        {
            // Another window (a message) takes the focus, then gives it back.
            QWidget other;
            test::Activate(&other);
            EXPECT_EQ(doc.gRadioData, opened);
            other.close();
            test::Activate(window.get());
        }
        editor->commitUserEdit();
        EXPECT_EQ(doc.gRadioData, opened);
        EXPECT_FALSE(editor->holdsUserEdit());

        control->setFocus();
        c.edit(control);
        EXPECT_EQ(editor->holdsUserEdit(), c.held);
        editor->commitUserEdit();
        EXPECT_TRUE(c.stored(doc));
        EXPECT_FALSE(editor->holdsUserEdit());
    }
}

}  // namespace
}  // namespace tmk
