/*
 * Connects the main window's document operations to the free functions that do the work, gathering
 * for each call the parts of AppState they need.
 */
#include "shell/document_store.h"

#include "data/data_compare.h"
#include "data/setting_records.h"
#include "shell/newdoc/new_document.h"

namespace tmk {

void ProgramDocumentStore::NewData(AppState& state, Prompter& prompter) {
    NewDocEnv env{state.doc, state.gRadioInfo, prompter, state.gLanguage, folders_, &ted_,
                  SystemToday(), resetSession, resetChannelViews};
    // The qualifier is needed: inside the class the plain name finds the member, which takes other
    // arguments.
    tmk::NewData(env);
}

bool ProgramDocumentStore::OpenDataFile(AppState& state, Prompter& prompter, DocumentWindows& windows,
                                        const std::string& path) {
    // The session ends before the file is tried, so an open that fails has ended it too. An unset
    // callback is skipped.
    if (resetSession) resetSession();
    DataFileEnv env{state.doc, prompter, state.gLanguage, &windows, &ted_};
    return tmk::OpenDataFile(env, path);
}

bool ProgramDocumentStore::SaveDataFile(AppState& state, Prompter& prompter, DocumentWindows& windows) {
    DataFileEnv env{state.doc, prompter, state.gLanguage, &windows, &ted_};
    return tmk::SaveDataFile(env);
}

bool ProgramDocumentStore::IsDataChanged(const AppState& state) { return tmk::IsDataChanged(state.doc); }

void ProgramDocumentStore::SaveSetting(const AppState& state) {
    const std::string path = folders_.WritePath("Setting.ini");
    state.settingsNotice.Note(WriteSettingFile(path, state.gSetting), path);
}

}  // namespace tmk
