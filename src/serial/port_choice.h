#pragma once
// The choice of the port dialog: which item of the port list is selected,
// the number behind it, and what OK stores. The list items are the port
// names of the system's port list ("COM" followed by the port's text).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tmk {

// The number named by a port item: the text after "COM" read as a 16-bit
// number; 0 when the item has no such number.
int16_t PortNumberOfItem(const std::string& item);

class PortChoice {
public:
    // Fills the list and selects the item of the configured port, or the
    // first item when the list has no such item; nothing when no item names
    // a port. The handshaking value outside 0 to 3 shows as 0 ("None").
    void load(const std::vector<std::string>& ports, int16_t comPort, int16_t handshaking);
    // The port list was read again: the selection stays on the same port as
    // long as it exists, else moves to the first item.
    void refresh(const std::vector<std::string>& ports);
    // The user picked item `index` (-1: nothing).
    void choose(int index);

    const std::vector<std::string>& items() const { return items_; }
    int selected() const { return selected_; }
    int16_t PortID() const { return portId_; }
    int16_t handshaking() const { return handshaking_; }

    // What OK stores: the port number when an item naming a number is
    // selected (nothing otherwise: gComPort becomes 0 and "comPort" is not
    // written), and the handshaking value.
    struct Result {
        int16_t comPort = 0;
        bool writeComPort = false;
        int16_t handshaking = 0;
    };
    Result ok() const;

private:
    void select(const std::string& wanted);
    std::vector<std::string> items_;
    int selected_ = -1;
    int16_t portId_ = 0;
    int16_t handshaking_ = 0;
};

}  // namespace tmk
