#pragma once
// Every window of TMK27P as the program opens it, in a language, and what
// the windows of both programs need while they are open.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "channels/batch_fun.h"
#include "comm/test_data.h"
#include "data/document.h"
#include "lang/lang_text.h"
#include "platform/code_page.h"
#include "platform/folders.h"
#include "serial/ports.h"
#include "setuptool/setup_settings.h"
#include "setuptool_ui/setuptool_harness.h"
#include "shell/app_state.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

class QWidget;

namespace tmk::test {

// Everything the windows need, kept while they are open.
struct Rig {
    test::TempFolder settings;
    Folders folders{std::getenv("TMK_SHARE_DIR") ? std::getenv("TMK_SHARE_DIR") : ".", settings.path()};
    test::ScriptedPrompter prompter;
    BatchFunRec fun{};
    RadioInfoRec info{};
    std::string password = "1234";
    int16_t comPort = 3, handshaking = 0;
    TestDataBlock testData{};
    AppState state;
};

// An open window and the document it shows (destroyed after the window).
struct Opened {
    std::shared_ptr<Document> doc;
    std::unique_ptr<QWidget> window;
};
using Opener = std::function<Opened(Rig&, Language)>;

struct WindowCase {
    std::string name;
    Opener open;
    // The program shows it as a child window of the main window's work area.
    bool child = false;
};

CodePage PageOf(Language lang);

// The windows of TMK27P (the channel windows in three bands, in TX and in
// offset mode).
std::vector<WindowCase> TMK27PWindows();

// The setup tool's windows, with the simulated radio behind fakes.
struct SetupToolRig {
    test::TempFolder dir;
    setuptool::SecretBoxSealer sealer{dir / "answer.key"};
    setuptool::SetupSettings settings{dir / "mysetup.ini", dir / "mysetup.ini", sealer, CodePage::Windows1252};
    test::VirtualClock clock;
    sim::SimRadio radio;
    test::FakeLink link{clock, radio};
    test::FakeTimer linkTimer{clock}, waitTimer{clock};
    test::ScriptedPrompter prompter;
    struct Ports : PortList {
        std::vector<std::string> ports() const override { return {"COM3", "COM9"}; }
    } ports;
    test::FakeProtectDialog dialog;
};

}  // namespace tmk::test
