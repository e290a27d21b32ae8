// TMK27P: the programming software of the TMK27P radio.
#include <QApplication>

#include <clocale>

#include "platform/folders.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_prompter.h"
#include "platform/qt/qt_settings_store.h"
#include "platform/qt/system_locale.h"
#include "shell/app_state.h"
#include "shell/document_store.h"
#include "shell/main_view.h"
#include "shell/startup.h"
#include "shell/ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Every number the program formats or parses uses "." whatever the locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(tmk::kProgramTitle);

    const tmk::Folders folders = tmk::Folders::FromEnvironment("tmk27p");
    tmk::AppState state;
    tmk::QtPrompter prompter(tmk::kProgramTitle);
    tmk::QtFileDialogs dialogs;
    tmk::QtSettingsStore store(tmk::kProgramTitle);
    tmk::ProgramDocumentStore documents(folders);

    tmk::StartupEnv env{folders, prompter, tmk::SystemLocaleIsSimplifiedChinese(),
                        [](int) { return true; }, [] { return 0; }};
    tmk::StartBeforeMainWindow(state, env, documents);

    tmk::MainWindow window(state, prompter, dialogs, store, documents);
    prompter.setParent(&window);
    dialogs.setParent(&window);
    tmk::StartAfterMainWindow(state, folders);
    window.load();
    window.show();
    return app.exec();
}
