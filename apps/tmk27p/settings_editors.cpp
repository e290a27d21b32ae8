/*
 * Registers factories with which the main window can create the settings windows. They read the
 * application state when they run, so a window opens with the language and document current at
 * that moment. The DTMF factory also gives its window a view object that passes refresh calls on
 * to the channel windows and to an open function setup.
 */
#include "settings_editors.h"

#include "settings/ui/dtmf_window.h"
#include "settings/ui/emb_msg_window.h"
#include "settings/ui/key_assign_window.h"
#include "settings/ui/opt_features_window.h"
#include "settings/ui/radio_window.h"
#include "shell/app_state.h"
#include "shell/ui/main_window.h"

#include <memory>

namespace tmk {
namespace {

// The open windows that follow the autodial memories and the ID-code length:
// the channel windows and the function setup.
class OpenEditorViews : public ChannelViews {
public:
    OpenEditorViews(MainWindow& window, std::shared_ptr<ChannelViews> channels)
        : window_(window), channels_(std::move(channels)) {}
    void reShowGrid(int row) override {
        if (channels_) channels_->reShowGrid(row);
    }
    void SetGridEditData(bool isGridChange) override {
        if (channels_) channels_->SetGridEditData(isGridChange);
    }
    // The window is looked up at each call, since it may have been opened or closed in between; a
    // null result stays null through the cast and nothing happens.
    void ReShowDTMFID() override {
        if (auto* w = dynamic_cast<OptFeaturesWindow*>(window_.findChildForm(kFrmOptFeatures))) w->ReShowDTMFID();
    }

private:
    MainWindow& window_;
    // May be null; the channel refreshes are then skipped.
    std::shared_ptr<ChannelViews> channels_;
};

}  // namespace

void RegisterSettingsEditors(MainWindow& window, AppState& state, std::shared_ptr<ChannelViews> channels) {
    // Record texts are bytes of the code page of the language the program
    // started in.
    auto codePage = [&state] {
        return state.gStartLanguage == Language::Chinese ? CodePage::GB18030 : CodePage::Windows1252;
    };
    window.registerChildForm(kFrmOptFeatures, [&state, codePage](MainWindow&) -> QWidget* {
        return new OptFeaturesWindow(state.doc, state.gLanguage, state.gSetting.RadioFlag[3], codePage());
    });
    window.registerChildForm(kFrmKeyAssignm, [&state](MainWindow&) -> QWidget* {
        return new KeyAssignWindow(state.doc, state.gLanguage);
    });
    window.registerChildForm(kFrmEmbMsg, [&state, codePage](MainWindow&) -> QWidget* {
        return new EmbMsgWindow(state.doc, state.gLanguage, codePage());
    });
    window.registerChildForm(kFrmRadio, [&state](MainWindow&) -> QWidget* {
        return new RadioWindow(state.doc, state.gLanguage);
    });
    auto views = std::make_shared<OpenEditorViews>(window, std::move(channels));
    // The captured views keeps the object alive while the window gets only a plain pointer, so the
    // registration must outlast the window.
    window.registerChildForm(kFrmDTMF, [&state, views](MainWindow& m) -> QWidget* {
        return new DtmfWindow(ChannelContext{state.doc, m.prompter(), state.gLanguage, views.get()});
    });
}

}  // namespace tmk
