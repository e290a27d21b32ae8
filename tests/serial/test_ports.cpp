#include <gtest/gtest.h>

#include <filesystem>

#include "serial/ports.h"
#include "support/temp_folder.h"

namespace tmk {
namespace {

namespace fs = std::filesystem;

TEST(Ports, NumbersNameDevicesByTheFixedRule) {
    struct Case { int16_t port; const char* device; };
    const Case cases[] = {{1, "/dev/ttyS0"},    {32, "/dev/ttyS31"},  {33, "/dev/ttyUSB0"}, {64, "/dev/ttyUSB31"},
                          {65, "/dev/ttyACM0"}, {96, "/dev/ttyACM31"}, {97, ""},            {0, ""},
                          {-3, ""}};
    for (const Case& c : cases) EXPECT_EQ(ComPortDevice(c.port, "/nonexistent"), c.device) << c.port;
}

TEST(Ports, LinksInTheSettingsFolderOverrideAndAdd) {
    test::TempFolder dir;
    const std::string target = dir.write("fake-tty", "");
    fs::create_directories(dir / "ports");
    fs::create_symlink(target, dir / "ports/COM3");
    fs::create_symlink(target, dir / "ports/COM150");
    fs::create_symlink(dir / "gone", dir / "ports/COM40");  // a device that went away
    EXPECT_EQ(ComPortDevice(3, dir.path()), dir / "ports/COM3");
    EXPECT_EQ(ComPortDevice(150, dir.path()), dir / "ports/COM150");
    EXPECT_EQ(ComPortDevice(4, dir.path()), "/dev/ttyS3");

    SystemPortList list(dir.path());
    const auto ports = list.ports();
    EXPECT_NE(std::find(ports.begin(), ports.end(), "COM3"), ports.end());
    EXPECT_NE(std::find(ports.begin(), ports.end(), "COM150"), ports.end());
    EXPECT_EQ(std::find(ports.begin(), ports.end(), "COM40"), ports.end());
    EXPECT_TRUE(std::is_sorted(ports.begin(), ports.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a.substr(3)) < std::stoi(b.substr(3));
    }));
}

TEST(Ports, ExistsFirstAndFill) {
    const std::vector<std::string> ports = {"COMx", "COM3", "COM10"};
    EXPECT_TRUE(ComPortExists(ports, 10));
    EXPECT_FALSE(ComPortExists(ports, 4));
    EXPECT_FALSE(ComPortExists(ports, 0));
    EXPECT_EQ(FirstComPort(ports), 3);
    EXPECT_EQ(FirstComPort({}), 0);
    struct Fixed : PortList {
        std::vector<std::string> p;
        std::vector<std::string> ports() const override { return p; }
    } fixed;
    fixed.p = {"COM3", "COM10"};
    const ComPortCombo c = FillComPortCombo(fixed);
    EXPECT_EQ(c.items, fixed.p);
    EXPECT_EQ(c.firstPort, 3);
    fixed.p.clear();
    EXPECT_EQ(FillComPortCombo(fixed).firstPort, 0);
}

}  // namespace
}  // namespace tmk
