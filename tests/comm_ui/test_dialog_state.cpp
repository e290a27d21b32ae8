// The state of the port dialog and the rule of the test-data boxes.
#include <gtest/gtest.h>

#include "serial/port_choice.h"
#include "comm/dialogs/test_data_text.h"

namespace tmk {
namespace {

TEST(PortChoice, SelectsTheConfiguredPortOrTheFirst) {
    struct Case {
        std::vector<std::string> ports;
        int16_t comPort;
        int selected;
        int16_t portId;
    } cases[] = {
        {{"COM3", "COM10"}, 10, 1, 10},
        {{"COM3", "COM10"}, 7, 0, 3},      // gone: the first item
        {{"COM3", "COM10"}, 0, 0, 3},
        {{}, 3, -1, 0},                    // no port: nothing selected
        {{"COMx"}, 3, -1, 0},              // an item that names no number
        {{"COMx", "COM5"}, 9, 0, 0},       // the first item, which counts as port 0
    };
    for (const Case& c : cases) {
        PortChoice choice;
        choice.load(c.ports, c.comPort, 0);
        EXPECT_EQ(choice.selected(), c.selected) << c.comPort;
        EXPECT_EQ(choice.PortID(), c.portId) << c.comPort;
    }
}

TEST(PortChoice, OkStoresTheSelectedNumberAndTheHandshaking) {
    PortChoice choice;
    choice.load({"COM3", "COM10"}, 7, 5);
    PortChoice::Result r = choice.ok();
    EXPECT_EQ(r.comPort, 3);
    EXPECT_TRUE(r.writeComPort);
    EXPECT_EQ(r.handshaking, 0);  // out of range is shown, and stored, as None

    choice.choose(1);
    EXPECT_EQ(choice.PortID(), 10);
    EXPECT_EQ(choice.ok().comPort, 10);

    PortChoice none;
    none.load({}, 4, 2);
    r = none.ok();
    EXPECT_EQ(r.comPort, 0);
    EXPECT_FALSE(r.writeComPort);
    EXPECT_EQ(r.handshaking, 2);
}

TEST(PortChoice, RefreshKeepsThePortWhileItExists) {
    PortChoice choice;
    choice.load({"COM3", "COM10", "COM12"}, 10, 1);
    choice.refresh({"COM1", "COM3", "COM10", "COM12"});  // a port plugged in
    EXPECT_EQ(choice.selected(), 2);
    EXPECT_EQ(choice.PortID(), 10);
    choice.refresh({"COM1", "COM3", "COM12"});  // the chosen port removed
    EXPECT_EQ(choice.selected(), 0);
    EXPECT_EQ(choice.PortID(), 1);
    choice.refresh({});
    EXPECT_EQ(choice.selected(), -1);
    EXPECT_EQ(choice.PortID(), 0);
}

TEST(PortNumberOfItem, ReadsTheTextAfterCOM) {
    EXPECT_EQ(PortNumberOfItem("COM3"), 3);
    EXPECT_EQ(PortNumberOfItem("COM12"), 12);
    EXPECT_EQ(PortNumberOfItem("COM"), 0);
    EXPECT_EQ(PortNumberOfItem("COMa"), 0);
    EXPECT_EQ(PortNumberOfItem("COM99999"), 0);
    EXPECT_EQ(PortNumberOfItem("LPT1"), 0);
}

TEST(TestDataText, BoxesHoldAByteAsPlainDecimal) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "0"},     {"a", "0"},     {"007", "7"},  {"300", "255"}, {"255", "255"},
        {"0", "0"},    {"-4", "0"},    {"2.5", "2"},  {"3.5", "4"},   {"12x", "0"},
        {" 9 ", "9"},  {"1e2", "100"},
    };
    for (const auto& [typed, shown] : cases) EXPECT_EQ(NormalizeTestDataText(typed), shown) << typed;
    EXPECT_EQ(TestDataByteOfText("300"), 255);
    EXPECT_EQ(TestDataByteOfText("17"), 17);
}

}  // namespace
}  // namespace tmk
