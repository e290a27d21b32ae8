#pragma once
// FrmMain of the setup tool: the radio information in its boxes and lists,
// the serial port choice, and the Read, Write, Protect and close buttons. It
// hosts the serial line and the session timers of the engine.
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "serial/link_interfaces.h"
#include "serial/ports.h"
#include "platform/code_page.h"
#include "platform/prompter.h"
#include "setuptool/info_view.h"
#include "setuptool/setup_session.h"
#include "setuptool/setup_settings.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace tmk::setuptool {

struct SetupWindowEnv {
    SerialLink& link;
    Timer& linkTimer;
    Timer& waitTimer;
    Prompter& prompter;
    const PortList& ports;
    SetupSettings& settings;
    ProtectDialog& dialog;
    bool chineseLocale = false;      // the system's default locale is zh_CN (0x0804)
    std::function<Today()> today;
};

class SetupMainWindow : public QWidget, public SetupHost {
public:
    explicit SetupMainWindow(SetupWindowEnv env, QWidget* parent = nullptr);
    ~SetupMainWindow() override;

    SetupState& state() { return st_; }
    SetupSession& session() { return *session_; }
    int16_t gSysType() const { return sysType_; }

    // SetupHost
    int16_t refillComPorts() override;
    void showByData() override;
    void getDataByShow() override;

    // The port refresh tick (ReShowComPortTimer).
    void reShowComPorts();
    // InComPorts: an item of the port list names this port.
    bool InComPorts(int16_t id) const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildControls();
    void SetLanguageAndLayout();
    void Combo2_Click();
    void portPicked();  // the user's pick in the port list
    void Command7_Click();
    void showChosenPort();  // the chosen port's item selected, or none while it is missing
    QString toScreen(const std::string& bytes) const;
    std::string fromScreen(const QString& text) const;

    SetupWindowEnv env_;
    SetupState st_;
    int16_t sysType_ = 0;
    CodePage page_ = CodePage::Windows1252;
    std::unique_ptr<SetupSession> session_;
    QTimer* reShowTimer_ = nullptr;

    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    std::array<QLineEdit*, 13> text1_{};  // Text1(4) is the note box below
    QPlainTextEdit* note_ = nullptr;      // Text1(4)
    std::array<QComboBox*, 2> combo1_{};  // model, band
    QComboBox* combo2_ = nullptr;         // serial port
    std::array<QCheckBox*, 5> checks_{};
    QLabel* label2_ = nullptr;
    std::array<QLabel*, 14> label1_{};
    QLabel* label3_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QPushButton* command7_ = nullptr;
};

}  // namespace tmk::setuptool
