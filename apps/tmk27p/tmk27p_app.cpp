#include "tmk27p_app.h"

#include <QApplication>
#include <QTimer>

#include <clocale>

#include "serial/ports.h"
#include "platform/file_io.h"
#include "platform/folders.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_prompter.h"
#include "platform/qt/qt_settings_store.h"
#include "platform/qt/qt_translations.h"
#include "platform/qt/system_locale.h"
#include "shell/app_state.h"
#include "shell/document_store.h"
#include "lang/messages.h"
#include "shell/main_view.h"
#include "shell/radio/program_radio.h"
#include "shell/startup.h"
#include "shell/ui/main_window.h"
#include "settings_editors.h"
#include "font_preload.h"
#include "program_icon.h"

namespace tmk {

int RunTmk27p(int argc, char* argv[], const Tmk27pHooks& hooks) {
    QApplication app(argc, argv);
    // The font configuration loads while the main window is built.
    const FontConfigPreload fontConfig;
    // Every number the program formats or parses uses "." whatever the locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(kProgramTitle);
    IgnoreFileSizeSignal();
    QApplication::setWindowIcon(ProgramIcon(QStringLiteral("tmk27p")));
    // The language the program starts in; Qt's own texts speak it too.
    const bool chinese = SystemLocaleIsSimplifiedChinese();
    UseQtLanguage(chinese);
    UseProgramFonts(chinese);

    const Folders folders = Folders::FromEnvironment("tmk27p");
    AppState state;
    QtPrompter prompter(kProgramTitle);
    state.settingsNotice.show = [&](const SettingsFailure& failure) {
        prompter.ask(msg::SettingsNotKeptText(state.gLanguage, failure), PromptButtons::OK, PromptIcon::Warning, {});
    };
    QtFileDialogs dialogs;
    QtSettingsStore store(kProgramTitle);
    store.setNotice(state.settingsNotice);
    ProgramDocumentStore documents(folders);

    const std::vector<std::string> ports = SystemPortList(folders.settingsDir()).ports();
    StartupEnv env{folders, prompter, chinese,
                   [&](int port) { return ComPortExists(ports, static_cast<int16_t>(port)); },
                   [&] { return static_cast<int>(FirstComPort(ports)); }};
    StartBeforeMainWindow(state, env, documents);

    MainWindow window(state, prompter, dialogs, store, documents);
    prompter.setParent(&window);
    dialogs.setParent(&window);
    // The serial control, the session timers and the radio commands; the
    // channel grid they register opens with the window's load.
    ProgramRadio radio(window, state, prompter, dialogs, folders);
    RegisterSettingsEditors(window, state, radio.commands().channelWindows());
    documents.resetSession = [&radio] { radio.commands().endRunningSession(); };
    StartAfterMainWindow(state, folders);
    window.load();
    window.show();
    if (hooks.shown) QTimer::singleShot(0, &window, [&] { hooks.shown(window); });
    return app.exec();
}

}  // namespace tmk
