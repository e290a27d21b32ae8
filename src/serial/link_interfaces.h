#pragma once
// What the session engines of both programs need of the platform: the
// serial line and one-shot timers. The Qt versions live in serial/qt; tests
// use fakes on a virtual clock.
#include <cstdint>
#include <functional>
#include <vector>

namespace tmk {

// Bytes as the line carries them.
using LinkBytes = std::vector<uint8_t>;

// The serial line settings of a session: 9600 baud, no parity, 8 data bits,
// the configured stop bits and handshaking.
struct PortSettings {
    int16_t port = 0;         // COM number
    int16_t handshaking = 0;  // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both
    int16_t stopBits = 1;
};

class SerialLink {
public:
    using Receiver = std::function<void(const LinkBytes&)>;
    virtual ~SerialLink() = default;

    // Opens the port; false when it could not be opened (the port is closed then).
    virtual bool open(const PortSettings& settings) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // The receiver is called once at least this many bytes are buffered, with
    // everything buffered (the buffer is then empty).
    virtual void setReceiveThreshold(int bytes) = 0;
    // Drops the buffered input (and output not yet sent).
    virtual void discardBuffers() = 0;
    virtual void write(const LinkBytes& frame) = 0;

    void setReceiver(Receiver r) { receiver_ = std::move(r); }

protected:
    void deliver(const LinkBytes& bytes) {
        if (receiver_) receiver_(bytes);
    }

private:
    Receiver receiver_;
};

// A one-shot timer: start arms it (again), stop disarms it.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void start(int milliseconds) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    void setHandler(std::function<void()> h) { handler_ = std::move(h); }

protected:
    void expire() {
        if (handler_) handler_();
    }

private:
    std::function<void()> handler_;
};

}  // namespace tmk
