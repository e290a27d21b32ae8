#pragma once
// The system's serial ports by the numbers the program keeps (COM1, COM2 ...).
// A number names a device by a fixed rule: COM1-COM32 are /dev/ttyS0-31,
// COM33-COM64 /dev/ttyUSB0-31, COM65-COM96 /dev/ttyACM0-31. A link
// ports/COMn in the settings folder overrides or adds a number (a USB
// adapter by its /dev/serial/by-id name, a pseudo-terminal in tests). The
// links are followed only while the settings folder is the user's own,
// judged as a whole at each lookup (platform/folders.h): the links of a
// folder that someone else swapped in or can change are not followed.
#include <cstdint>
#include <string>
#include <vector>

namespace tmk {

constexpr int kMaxComPort = 255;

// The device of a port number: the ports/COMn link of the settings folder
// when it exists, else the rule above; "" for a number outside both.
std::string ComPortDevice(int16_t port, const std::string& settingsDir);

// The device a path leads to, every link on the way resolved; "" when it
// leads nowhere (a link to a device that went away).
std::string ResolvedDevice(const std::string& path);

// The device behind a port number as the user is shown it: where a
// ports/COMn link points (a /dev/serial/by-id name, say) rather than the
// link's own name, or the rule's device; followed by the device it finally
// leads to, in parentheses, when that is another path:
// "/dev/serial/by-id/usb-FTDI_X-if00-port0 (/dev/ttyUSB0)". "" for a number
// that names nothing.
std::string ComPortDeviceText(int16_t port, const std::string& settingsDir);

// The system's port list as the port dialog shows it.
class PortList {
public:
    virtual ~PortList() = default;
    // Items "COM3", "COM10" ..., in list order.
    virtual std::vector<std::string> ports() const = 0;
};

// Every port number whose device is present, ascending.
class SystemPortList : public PortList {
public:
    explicit SystemPortList(std::string settingsDir) : settingsDir_(std::move(settingsDir)) {}
    std::vector<std::string> ports() const override;

private:
    std::string settingsDir_;
};

// True when an item of the list names this port number (items whose text is
// not a number are skipped).
bool ComPortExists(const std::vector<std::string>& ports, int16_t port);
// The number of the first item that names a port, 0 when there is none.
int16_t FirstComPort(const std::vector<std::string>& ports);

// What the port list fill gives the dialog's list: the items, in list order,
// and the number of the first one that names a port (0 when none does).
struct ComPortCombo {
    std::vector<std::string> items;
    int16_t firstPort = 0;
};
ComPortCombo FillComPortCombo(const PortList& list);

}  // namespace tmk
