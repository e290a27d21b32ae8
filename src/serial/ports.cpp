#include "serial/ports.h"

#include <filesystem>
#include <system_error>

#include "serial/port_choice.h"

namespace tmk {

namespace fs = std::filesystem;

namespace {

std::string LinkPath(int port, const std::string& settingsDir) {
    return (fs::path(settingsDir) / "ports" / ("COM" + std::to_string(port))).string();
}

std::string RuleDevice(int port) {
    if (port >= 1 && port <= 32) return "/dev/ttyS" + std::to_string(port - 1);
    if (port >= 33 && port <= 64) return "/dev/ttyUSB" + std::to_string(port - 33);
    if (port >= 65 && port <= 96) return "/dev/ttyACM" + std::to_string(port - 65);
    return {};
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

bool IsLink(const std::string& path) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(path, ec));
}

// The ports/COMn entry of the settings folder for a port number, "" when
// there is none.
std::string PortsEntry(int port, const std::string& settingsDir) {
    if (settingsDir.empty()) return {};
    const std::string link = LinkPath(port, settingsDir);
    return IsLink(link) || Exists(link) ? link : std::string();
}

// Where a link points, as a full path (a relative target is taken from the
// link's folder); the path itself when it is no link.
std::string LinkTarget(const std::string& path) {
    std::error_code ec;
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) return path;
    return (fs::path(path).parent_path() / target).lexically_normal().string();
}

}  // namespace

std::string ComPortDevice(int16_t port, const std::string& settingsDir) {
    if (port < 1 || port > kMaxComPort) return {};
    if (std::string entry = PortsEntry(port, settingsDir); !entry.empty()) return entry;
    return RuleDevice(port);
}

std::string ResolvedDevice(const std::string& path) {
    std::error_code ec;
    const fs::path device = fs::canonical(path, ec);
    return ec ? std::string() : device.string();
}

std::string ComPortDeviceText(int16_t port, const std::string& settingsDir) {
    if (port < 1 || port > kMaxComPort) return {};
    const std::string entry = PortsEntry(port, settingsDir);
    const std::string named = entry.empty() ? RuleDevice(port) : entry;
    if (named.empty()) return {};
    const std::string shown = entry.empty() ? named : LinkTarget(entry);
    const std::string device = ResolvedDevice(named);
    return device.empty() || device == shown ? shown : shown + " (" + device + ")";
}

std::vector<std::string> SystemPortList::ports() const {
    std::vector<std::string> list;
    for (int n = 1; n <= kMaxComPort; ++n)
        if (Exists(ComPortDevice(static_cast<int16_t>(n), settingsDir_))) list.push_back("COM" + std::to_string(n));
    return list;
}

bool ComPortExists(const std::vector<std::string>& ports, int16_t port) {
    for (const auto& p : ports) {
        const int16_t n = PortNumberOfItem(p);
        if (n != 0 && n == port) return true;
    }
    return false;
}

int16_t FirstComPort(const std::vector<std::string>& ports) {
    for (const auto& p : ports)
        if (const int16_t n = PortNumberOfItem(p); n != 0) return n;
    return 0;
}

ComPortCombo FillComPortCombo(const PortList& list) {
    ComPortCombo c;
    c.items = list.ports();
    c.firstPort = FirstComPort(c.items);
    return c;
}

}  // namespace tmk
