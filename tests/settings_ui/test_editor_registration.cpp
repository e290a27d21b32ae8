// The program's main window offers the settings editors it knows by name,
// opens each once, and has the open ones commit before a write or save.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include "settings/ui/dtmf_window.h"
#include "settings/ui/opt_features_window.h"
#include "settings/ui/radio_window.h"
#include "settings_editors.h"
#include "shell/main_window_fixture.h"

namespace tmk::test {
namespace {

// The open channel windows, counted.
struct CountingChannelViews : ChannelViews {
    // Counts the requests to show the channel again, the only trace an editor leaves here when it
    // changes a channel's references.
    int editorShows = 0;
    void SetGridEditData(bool) override { ++editorShows; }
};

class EditorRegistration : public MainWindowTest {
protected:
    // Shared with the registration call, so a test can still read the counter after the editors
    // have used it.
    std::shared_ptr<CountingChannelViews> channels = std::make_shared<CountingChannelViews>();
};

TEST_F(EditorRegistration, SettingsEditorsOpenFromTheEditMenuOnce) {
    state.doc.gBandStr = "400 - 480 MHz";  // the band that has DTMF
    start(Language::English);
    // The menu item starts disabled; it takes the registration below to make it usable.
    EXPECT_FALSE(window->findChild<QAction*>("mnuOptFeature")->isEnabled());
    RegisterSettingsEditors(*window, state, channels);
    window->resize(1200, 900);
    window->show();
    for (const char* item : {"mnuOptFeature", "mnuKeyAssignm", "mnuEmbeddedMsg", "mnuRadioSet", "mnuDTMF"}) {
        // Triggered twice on purpose: the second call must reuse the open editor, which the count
        // of one per name checks below.
        trigger(item);
        trigger(item);
    }
    for (const char* name : {kFrmOptFeatures, kFrmKeyAssignm, kFrmEmbMsg, kFrmRadio, kFrmDTMF}) {
        EXPECT_EQ(window->findChildren<QWidget*>(name).size(), 1) << name;
        // Each opens with the client area it is laid out for.
        const QWidget* form = window->findChildForm(name);
        // The hint is first raised to the minimum size, since a form cannot be smaller than that
        // even when its hint is.
        EXPECT_EQ(form->size(), form->sizeHint().expandedTo(form->minimumSize())) << name;
    }
}

TEST_F(EditorRegistration, AnEditInTheFmGridIsCommittedBeforeAWrite) {
    start(Language::English);
    RegisterSettingsEditors(*window, state, channels);
    window->show();
    trigger("mnuRadioSet");
    auto* radio = dynamic_cast<RadioWindow*>(window->findChildForm(kFrmRadio));
    ASSERT_NE(radio, nullptr);
    // A widget reports focus only inside the active window, and the check on Text1 below depends
    // on it.
    QApplication::setActiveWindow(window.get());
    // Entering the cell puts the edit box on row 6, which is FMCH[6], channel 7 in the lists.
    radio->MSFlexGrid1->setCurrentCell(6, 1);
    ASSERT_TRUE(radio->Text1->hasFocus());
    // The edit is left open, with no Enter and no change of focus, so the commit call alone has to
    // store it. The commit also applies the frequency format, hence "101.30".
    radio->Text1->setText("101.3");
    window->commitUserEdits();
    EXPECT_EQ(state.doc.gRadioData.FM.FMCH[6].raw(), "101.30");
}

TEST_F(EditorRegistration, AnEmptiedAutodialMemoryRefreshesTheOpenFunctionSetup) {
    state.doc.gBandStr = "400 - 480 MHz";
    start(Language::English);
    RegisterSettingsEditors(*window, state, channels);
    window->show();
    QApplication::setActiveWindow(window.get());
    // Memories 1 and 3 hold digits and the function setup refers to 3. Emptying 3 leaves memory 1
    // as the sole item and the value the reference falls back to.
    state.doc.gRadioData.DTMF.AutodialMemory[0].Code = "1";
    state.doc.gRadioData.DTMF.AutodialMemory[2].Code = "33";
    state.doc.gRadioData.OptFeat.AutodialMem = 3;
    trigger("mnuOptFeature");
    auto* opt = dynamic_cast<OptFeaturesWindow*>(window->findChildForm(kFrmOptFeatures));
    ASSERT_NE(opt, nullptr);
    EXPECT_EQ(opt->Combo1[19]->currentText(), "3");
    trigger("mnuDTMF");
    auto* dtmf = dynamic_cast<DtmfWindow*>(window->findChildForm(kFrmDTMF));
    ASSERT_NE(dtmf, nullptr);
    // Row 2 is memory 3, as EditRow counts from 1.
    dtmf->MSFlexGrid1->setCurrentCell(2, 1);
    ASSERT_EQ(dtmf->EditRow(), 3);
    dtmf->Text3->clear();
    // Clearing the box does not end the edit; the commit does. It then moves the reference from 3
    // to 1 and has the function setup window, still open, rebuild its list.
    window->commitUserEdits();
    EXPECT_EQ(state.doc.gRadioData.OptFeat.AutodialMem, 1);
    EXPECT_EQ(opt->Combo1[19]->count(), 1);
    EXPECT_EQ(opt->Combo1[19]->currentText(), "1");
    EXPECT_GE(channels->editorShows, 1);  // an open channel editor shows its channel again
}

}  // namespace
}  // namespace tmk::test
