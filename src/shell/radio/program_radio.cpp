/*
 * Wires the serial link, its timers, the port list and the settings writers into RadioCommands,
 * and keeps the language texts that the batch editor asks for through callbacks.
 */
#include "shell/radio/program_radio.h"

#include "channels/batch_fun.h"
#include "lang/lang_file.h"
#include "shell/startup.h"

namespace tmk {

// RadioCommands keeps references to link_ and the two timers, so they are declared before
// commands_: they exist when it is built and are still alive when its destructor aborts the
// session.
ProgramRadio::ProgramRadio(MainWindow& main, AppState& state, Prompter& prompter, FileDialogs& dialogs,
                           const Folders& folders)
    : state_(state),
      folders_(folders),
      ports_(folders.settingsDir()),
      link_([dir = folders.settingsDir()](int16_t port) { return ComPortDevice(port, dir); }),
      commands_(main, RadioCommandsDeps{
                          state, prompter, dialogs, link_, linkTimer_, waitTimer_,
                          PortDialogServices{
                              [this] { return ports_.ports(); },
                              [dir = folders.settingsDir()](int16_t port) { return ComPortDeviceText(port, dir); },
                              [this](const std::string& key, const std::string& value) {
                                  WriteSerialSetting(state_, folders_, key, value);
                              }},
                          [this](int id) { return langTexts().text(id); },
                          [&state, folders] {
                              state.settingsNotice.Note(SaveBatchFun(state.gBatchFun, folders),
                                                        folders.WritePath(kBatchFunFile));
                          },
                          [this] { return langTexts().found() ? std::string() : langTexts().path(); }}) {}

LangTexts& ProgramRadio::langTexts() {
    // Reloads only when the file name differs from the cached one. Reloading replaces the object,
    // so a reference from an earlier call must not be kept across a language change.
    if (!langTexts_ || langTexts_->fileName() != state_.gLanguageFile)
        langTexts_.emplace(folders_, state_.gLanguageFile, CodePageOf(state_.gStartLanguage));
    return *langTexts_;
}

}  // namespace tmk
