#pragma once
// FrmComSet: the choice of the serial port. It lists the ports of the
// system's port list (refreshed every second while open), shows the device
// behind the selected number, and on OK stores the choice in gComPort,
// gHandshaking and the settings file. The dialog keeps the size its controls
// need and stays within its screen: a device text too long for it is shown
// elided in the middle, and whole as the text's tooltip.
#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "serial/port_choice.h"
#include "lang/lang_text.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTimer;

namespace tmk {

struct PortDialogServices {
    // The system's port list as items "COM3", "COM10" ..., in list order.
    std::function<std::vector<std::string>()> listPorts;
    // The device behind a port number as the user is shown it (for example
    // "/dev/ttyUSB0", or "/dev/serial/by-id/usb-FTDI_X-if00-port0 (/dev/ttyUSB0)"
    // for a number linked to an adapter's name).
    std::function<std::string(int16_t)> deviceOf;
    // Writes one key of the section "language" of mysetup.ini.
    std::function<void(const std::string& key, const std::string& value)> writeSetting;
};

class PortDialog : public QDialog {
public:
    PortDialog(Language language, int16_t& comPort, int16_t& handshaking, PortDialogServices services,
               QWidget* parent = nullptr);

    // One tick of ReShowComPortTimer: the port list is read again.
    void ReShowComPortTimer_Timer();
    int16_t PortID() const { return choice_.PortID(); }
    bool refreshRunning() const;

    QComboBox* Combo1;
    QLabel* Label1;
    QComboBox* Combo2;
    QLabel* Label2;
    QLabel* LabelDevice;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showChoice();
    void showDevice();
    int deviceRoom() const;
    void CommandOK_Click();

    int16_t& comPort_;
    int16_t& handshaking_;
    PortDialogServices services_;
    PortChoice choice_;
    QString device_;  // the device behind the selected number, whole
    QGridLayout* grid_;
    QTimer* refreshTimer_;
};

}  // namespace tmk
