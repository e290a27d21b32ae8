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

}  // namespace

std::string ComPortDevice(int16_t port, const std::string& settingsDir) {
    if (port < 1 || port > kMaxComPort) return {};
    if (!settingsDir.empty()) {
        const std::string link = LinkPath(port, settingsDir);
        if (IsLink(link) || Exists(link)) return link;
    }
    return RuleDevice(port);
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
