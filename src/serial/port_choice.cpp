/*
 * Keeps a port list, the selected index and that item's number in step. Loading or refreshing
 * replaces the list first and then selects by text, while a user's pick goes by index. The final
 * result is worked out from the selected item and changes nothing.
 */
#include "serial/port_choice.h"

#include <algorithm>
#include <cctype>

namespace tmk {

namespace {

// The first port of the list whose number is not 0, as the port list fill
// answers it: the dialog selects nothing when there is none.
bool HasNumberedPort(const std::vector<std::string>& ports) {
    return std::any_of(ports.begin(), ports.end(),
                       [](const std::string& p) { return PortNumberOfItem(p) != 0; });
}

}  // namespace

int16_t PortNumberOfItem(const std::string& item) {
    // At least one character must follow the prefix, so a bare "COM" gives 0.
    if (item.size() < 4 || item.compare(0, 3, "COM") != 0) return 0;
    std::string text = item.substr(3);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(text.begin());
    // Five characters hold the largest 16-bit value and keep the sum below far from overflow: "COM
    // 12 " gives 12, "COM40000" gives 0.
    if (text.empty() || text.size() > 5) return 0;
    long value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        value = value * 10 + (c - '0');
    }
    return value > 32767 ? 0 : static_cast<int16_t>(value);
}

void PortChoice::select(const std::string& wanted) {
    if (!HasNumberedPort(items_)) {
        selected_ = -1;
        portId_ = 0;
        return;
    }
    // The whole text is compared, so "COM07" does not match a wanted "COM7".
    auto it = std::find(items_.begin(), items_.end(), wanted);
    selected_ = it == items_.end() ? 0 : static_cast<int>(it - items_.begin());
    portId_ = PortNumberOfItem(items_[selected_]);
}

void PortChoice::load(const std::vector<std::string>& ports, int16_t comPort, int16_t handshaking) {
    items_ = ports;
    select("COM" + std::to_string(comPort));
    handshaking_ = handshaking >= 0 && handshaking <= 3 ? handshaking : 0;
}

void PortChoice::refresh(const std::vector<std::string>& ports) {
    items_ = ports;
    // portId_ still holds the old number here, as select() overwrites it only after the search
    // text is built.
    select("COM" + std::to_string(portId_));
}

void PortChoice::choose(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        selected_ = -1;
        portId_ = 0;
        return;
    }
    selected_ = index;
    portId_ = PortNumberOfItem(items_[index]);
}

PortChoice::Result PortChoice::ok() const {
    Result r;
    r.handshaking = handshaking_;
    if (selected_ >= 0) {
        r.comPort = PortNumberOfItem(items_[selected_]);
        // A selected item without a number leaves this false, just as no selection does.
        r.writeComPort = r.comPort != 0;
    }
    return r;
}

}  // namespace tmk
