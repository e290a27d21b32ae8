#include "serial/qt/qt_serial_link.h"

namespace tmk {

namespace {

// Handshaking 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both: the line takes RTS/CTS,
// which is what a cable with both wired needs.
QSerialPort::FlowControl FlowOf(int16_t handshaking) {
    switch (handshaking) {
        case 1: return QSerialPort::SoftwareControl;
        case 2:
        case 3: return QSerialPort::HardwareControl;
        default: return QSerialPort::NoFlowControl;
    }
}

}  // namespace

QtSerialLink::QtSerialLink(std::function<std::string(int16_t)> deviceOf) : deviceOf_(std::move(deviceOf)) {
    QObject::connect(&port_, &QSerialPort::readyRead, [this] { onReadyRead(); });
    QObject::connect(&port_, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError e) { onError(e); });
}

QtSerialLink::~QtSerialLink() {
    QObject::disconnect(&port_, nullptr, nullptr, nullptr);
    if (port_.isOpen()) port_.close();
}

bool QtSerialLink::open(const PortSettings& s) {
    if (port_.isOpen()) port_.close();
    buffer_.clear();
    written_ = read_ = 0;
    const std::string device = deviceOf_ ? deviceOf_(s.port) : std::string();
    if (device.empty()) return false;
    QSerialPort::StopBits stop;
    if (s.stopBits == 1) stop = QSerialPort::OneStop;
    else if (s.stopBits == 2) stop = QSerialPort::TwoStop;
    else return false;
    port_.setPortName(QString::fromStdString(device));
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(stop);
    port_.setFlowControl(FlowOf(s.handshaking));
    if (!port_.open(QIODevice::ReadWrite)) return false;
    threshold_ = 1;
    return port_.isOpen();
}

void QtSerialLink::close() {
    buffer_.clear();
    if (port_.isOpen()) port_.close();
}

bool QtSerialLink::isOpen() const { return port_.isOpen(); }

void QtSerialLink::setReceiveThreshold(int bytes) { threshold_ = bytes; }

void QtSerialLink::discardBuffers() {
    buffer_.clear();
    if (port_.isOpen()) port_.clear(QSerialPort::Input);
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
    // port is closed; the session's timers then decide.
    if (error == QSerialPort::ResourceError && port_.isOpen()) {
        buffer_.clear();
        port_.close();
    }
}

}  // namespace tmk
