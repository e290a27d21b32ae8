/*
 * Builds the setup tool's objects and runs its event loop. The system locale is read once, and
 * that choice fixes the Qt texts, the fonts, the message language and the code page of texts. The
 * settings, serial link, timers and dialogs come next and are handed to the window in one
 * environment object. The window is declared last, so it is destroyed before them.
 */
#include "tmk27pseto_app.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QTimer>

#include <clocale>

#include "serial/ports.h"
#include "serial/qt/qt_serial_link.h"
#include "serial/qt/qt_timer.h"
#include "platform/file_io.h"
#include "platform/folders.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/qt_prompter.h"
#include "platform/qt/qt_translations.h"
#include "platform/qt/screen_place_qt.h"
#include "platform/qt/system_locale.h"
#include "lang/messages.h"
#include "program_icon.h"
#include "setuptool/setup_settings.h"
#include "setuptool/setup_texts.h"
#include "setuptool/ui/protect_dialog.h"
#include "setuptool/ui/setup_main_window.h"

namespace tmk {

using namespace setuptool;

int RunTmk27pSetO(int argc, char* argv[], const Tmk27pSetOHooks& hooks) {
    QApplication app(argc, argv);
    // Must follow the QApplication constructor, which on Unix sets the C locale from the
    // environment and would undo this.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(kTitle);
    IgnoreFileSizeSignal();
    QApplication::setWindowIcon(ProgramIcon(QStringLiteral("tmk27pseto")));
    // The language the tool speaks; Qt's own texts speak it too.
    const bool chinese = SystemLocaleIsSimplifiedChinese();
    UseQtLanguage(chinese);

    const Folders folders = Folders::FromEnvironment("tmk27pseto");
    UseProgramFonts(chinese);
    const CodePage page = chinese ? CodePage::GB18030 : CodePage::Windows1252;
    SecretBoxSealer sealer(folders.WritePath("answer.key"));
    SetupSettings settings(folders, sealer, page);
    QtPrompter prompter(kTitle);
    settings.notice.show = [&](const SettingsFailure& failure) {
        const Language lang = chinese ? Language::Chinese : Language::English;
        prompter.ask(tmk::msg::SettingsNotKeptText(lang, failure), PromptButtons::OK, PromptIcon::Warning, {});
    };
    SystemPortList ports(folders.settingsDir());
    QtSerialLink link([dir = folders.settingsDir()](int16_t n) { return ComPortDevice(n, dir); });
    QtTimer linkTimer, waitTimer;
    QtProtectDialog dialog(chinese ? Language::Chinese : Language::English, page);
    // Reads the date on each call, so a tool left running past midnight gets the new day.
    const auto today = [page] {
        const QDate d = QDate::currentDate();
        const std::string text = QLocale::system().toString(d, QLocale::ShortFormat).toStdString();
        return Today{d.year(), d.month(), d.day(), FromUtf8(text, page)};
    };

    SetupMainWindow window(SetupWindowEnv{link, linkTimer, waitTimer, prompter, ports, settings, dialog, chinese, today});
    prompter.setParent(&window);
    CentreOnScreen(window);
    window.show();
    // The zero delay makes the call wait for the event loop; with the window as context it is
    // dropped if the window is gone.
    if (hooks.shown) QTimer::singleShot(0, &window, [&] { hooks.shown(window); });
    return app.exec();
}

}  // namespace tmk
