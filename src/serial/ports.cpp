#include "serial/ports.h"

#include <filesystem>
#include <system_error>

#include "platform/folders.h"
#include "serial/port_choice.h"

namespace tmk {

namespace fs = std::filesystem;

namespace {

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

// The ports/ folder of the settings folder when its links may be followed
// now: the settings folder judged the user's own as a whole, and ports/
// with it (platform/folders.h); "" when they may not, or there is none.
std::string LinksFolder(const std::string& settingsDir) {
    if (settingsDir.empty()) return {};
    const std::string links = (fs::path(settingsDir) / "ports").string();
    return SettingsFolderRefusal(settingsDir) || SettingsFolderRefusal(links) ? std::string() : links;
}

// The COMn entry of a judged ports/ folder for a port number, "" when there
// is none.
std::string PortsEntry(int port, const std::string& linksFolder) {
    if (linksFolder.empty()) return {};
    const std::string link = (fs::path(linksFolder) / ("COM" + std::to_string(port))).string();
    return IsLink(link) || Exists(link) ? link : std::string();
}

// The device a port number (1 to kMaxComPort) names: its link in the
// judged ports/ folder, else the rule's device.
std::string DeviceOf(int port, const std::string& linksFolder) {
    if (std::string entry = PortsEntry(port, linksFolder); !entry.empty()) return entry;
    return RuleDevice(port);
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
    return DeviceOf(port, LinksFolder(settingsDir));
}

std::string ResolvedDevice(const std::string& path) {
    std::error_code ec;
    const fs::path device = fs::canonical(path, ec);
    return ec ? std::string() : device.string();
}

std::string ComPortDeviceText(int16_t port, const std::string& settingsDir) {
    if (port < 1 || port > kMaxComPort) return {};
    const std::string entry = PortsEntry(port, LinksFolder(settingsDir));
    const std::string named = entry.empty() ? RuleDevice(port) : entry;
    if (named.empty()) return {};
    const std::string shown = entry.empty() ? named : LinkTarget(entry);
    const std::string device = ResolvedDevice(named);
    return device.empty() || device == shown ? shown : shown + " (" + device + ")";
}

std::vector<std::string> SystemPortList::ports() const {
    std::vector<std::string> list;
    const std::string links = LinksFolder(settingsDir_);  // judged once for the whole list
    for (int n = 1; n <= kMaxComPort; ++n)
        if (Exists(DeviceOf(n, links))) list.push_back("COM" + std::to_string(n));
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
