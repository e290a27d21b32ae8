#include "serial/qt/qt_serial_link.h"

#include <termios.h>

namespace tmk {

namespace {

// Handshaking 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both. QSerialPort takes one
// kind at a time: "both" opens with RTS/CTS, and XON/XOFF is added on the
// port's descriptor (AddSoftwareFlow).
QSerialPort::FlowControl FlowOf(int16_t handshaking) {
    switch (handshaking) {
        case 1: return QSerialPort::SoftwareControl;
        case 2:
        case 3: return QSerialPort::HardwareControl;
        default: return QSerialPort::NoFlowControl;
    }
}

// XON/XOFF in both directions beside what the port already has.
bool AddSoftwareFlow(int fd) {
    termios t{};
    if (::tcgetattr(fd, &t) != 0) return false;
    t.c_iflag |= IXON | IXOFF;
    return ::tcsetattr(fd, TCSANOW, &t) == 0;
}

}  // namespace

QtSerialLink::QtSerialLink(std::function<std::string(int16_t)> deviceOf) : deviceOf_(std::move(deviceOf)) {
    QObject::connect(&port_, &QSerialPort::readyRead, [this] { onReadyRead(); });
    QObject::connect(&port_, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError e) { onError(e); });
}

QtSerialLink::~QtSerialLink() {
    QObject::disconnect(&port_, nullptr, nullptr, nullptr);
    closePort();
}

void QtSerialLink::closePort() {
    if (port_.isOpen()) port_.close();
    lock_.release();
}

bool QtSerialLink::open(const PortSettings& s) {
    closePort();
    buffer_.clear();
    written_ = read_ = 0;
    const std::string device = deviceOf_ ? deviceOf_(s.port) : std::string();
    if (device.empty()) return false;
    QSerialPort::StopBits stop;
    if (s.stopBits == 1) stop = QSerialPort::OneStop;
    else if (s.stopBits == 2) stop = QSerialPort::TwoStop;
    else return false;
    // The device itself, whatever name it was reached by: held first, then
    // opened by its own name.
    if (!lock_.take(device)) return false;
    port_.setPortName(QString::fromStdString(lock_.device()));
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(stop);
    port_.setFlowControl(FlowOf(s.handshaking));
    if (!port_.open(QIODevice::ReadWrite) ||
        (s.handshaking == 3 && !AddSoftwareFlow(static_cast<int>(port_.handle())))) {
        closePort();
        return false;
    }
    threshold_ = 1;
    return true;
}

void QtSerialLink::close() {
    buffer_.clear();
    if (!port_.isOpen()) {
        lock_.release();
        return;
    }
    // Output that the line still holds (a handshake never released, a cable
    // that takes nothing) is dropped: closing a serial device otherwise waits
    // for it to drain.
    port_.clear(QSerialPort::AllDirections);
    closePort();  // (a device already gone was closed by the error)
}

bool QtSerialLink::isOpen() const { return port_.isOpen(); }

void QtSerialLink::setReceiveThreshold(int bytes) { threshold_ = bytes; }

void QtSerialLink::discardBuffers() {
    buffer_.clear();
    // Input not yet taken and output not yet sent, in the port and the driver.
    if (port_.isOpen()) port_.clear(QSerialPort::AllDirections);
}

void QtSerialLink::write(const LinkBytes& frame) {
    if (!port_.isOpen()) return;
    const qint64 n = port_.write(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()));
    if (n > 0) written_ += n;
    port_.flush();  // out now, not at the next turn of the event loop
}

void QtSerialLink::onReadyRead() {
    const QByteArray in = port_.readAll();
    read_ += in.size();
    buffer_.append(in);
    if (threshold_ <= 0 || buffer_.size() < threshold_) return;
    const LinkBytes all(buffer_.begin(), buffer_.end());
    buffer_.clear();
    deliver(all);  // may open a modal window; more input then waits in buffer_
}

void QtSerialLink::onError(QSerialPort::SerialPortError error) {
    // The device went away (a cable pulled, a pseudo-terminal closed): the
    // port is closed; the session's timers then decide. Whatever error the
    // port reported (a read of a hung-up line reports no resource error), the
    // line is gone when its settings can no longer be read. A line whose
    // handshake holds the output back reports an error on a write but still
    // answers: it stays open, and the next send discards what waits.
    if (error == QSerialPort::NoError) return;
    if (!port_.isOpen()) {  // closed by the port itself: the device is let go too
        lock_.release();
        return;
    }
    termios t{};
    if (::tcgetattr(static_cast<int>(port_.handle()), &t) == 0) return;
    buffer_.clear();
    closePort();
}

}  // namespace tmk
