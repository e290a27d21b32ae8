#pragma once
// The serial line of a session over QSerialPort: 9600 baud, 8 data bits, no
// parity, the configured stop bits and handshaking. The receive threshold of
// the original serial control is kept here: received bytes are buffered and
// handed over, all at once, when at least the expected number has arrived.
// While the port is open, this program alone holds the device behind it
// (serial/device_lock.h): another one that reaches it by any name cannot
// open it.
#include <QByteArray>
#include <QSerialPort>
#include <cstdint>
#include <functional>
#include <string>

#include "serial/device_lock.h"
#include "serial/link_interfaces.h"

namespace tmk {

class QtSerialLink : public SerialLink {
public:
    // `deviceOf` names the device of a COM number (see ComPortDevice).
    explicit QtSerialLink(std::function<std::string(int16_t)> deviceOf);
    ~QtSerialLink() override;

    bool open(const PortSettings& settings) override;
    void close() override;
    bool isOpen() const override;
    void setReceiveThreshold(int bytes) override;
    void discardBuffers() override;
    void write(const LinkBytes& frame) override;

    // Bytes written to and read from the line since the port was last opened.
    int64_t bytesWritten() const { return written_; }
    int64_t bytesRead() const { return read_; }

private:
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);
    // Closes the port and lets go of the device.
    void closePort();

    std::function<std::string(int16_t)> deviceOf_;
    QSerialPort port_;
    DeviceLock lock_;
    QByteArray buffer_;
    int threshold_ = 1;
    int64_t written_ = 0;
    int64_t read_ = 0;
};

}  // namespace tmk
