#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "platform/folders.h"
#include "serial/ports.h"
#include "support/replaced_folder.h"
#include "support/scoped_env.h"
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

// What the port dialog shows for a number: where a ports/COMn link points
// (a /dev/serial/by-id name, say), and the device it finally reaches when
// that is another path; never the link's own name.
TEST(Ports, TheDeviceTextNamesWhereTheNumberLeads) {
    test::TempFolder dir;
    const std::string root = fs::canonical(dir.path()).string();
    const std::string device = dir.write("ttyUSB0", "");  // stands in for the device node
    const std::string byId = dir / "serial/by-id/usb-FTDI_FT232R_A50285BI-if00-port0";
    fs::create_directories(dir / "serial/by-id");
    fs::create_symlink("../../ttyUSB0", byId);  // as udev makes them: relative
    fs::create_directories(dir / "ports");
    fs::create_symlink(byId, dir / "ports/COM9");                 // a link to a link
    fs::create_symlink(device, dir / "ports/COM40");              // straight to the device
    fs::create_symlink("../ttyUSB0", dir / "ports/COM41");        // relative, from ports/
    fs::create_symlink(dir / "serial/by-id/gone", dir / "ports/COM42");  // the adapter went away
    dir.write("ports/COM43", "");                                 // a device in ports/ itself
    const struct {
        int16_t port;
        std::string text;
    } cases[] = {
        {9, root + "/serial/by-id/usb-FTDI_FT232R_A50285BI-if00-port0 (" + root + "/ttyUSB0)"},
        {40, root + "/ttyUSB0"},
        {41, root + "/ttyUSB0"},
        {42, root + "/serial/by-id/gone"},
        {43, root + "/ports/COM43"},
        {1, "/dev/ttyS0"},  // no link: the rule's device
        {97, ""},           // a number that names nothing
        {0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ComPortDeviceText(c.port, root), c.text) << c.port;
    EXPECT_EQ(ResolvedDevice(root + "/ports/COM9"), root + "/ttyUSB0");
    EXPECT_EQ(ResolvedDevice(root + "/ports/COM42"), "");
}

// The links of ports/ are followed only while the settings folder is the
// user's own, judged at each lookup: once someone else has swapped in a
// folder of theirs, or the folder, the one holding it or ports/ is opened
// to others during the run, a number names the rule's device (or nothing),
// never a device someone else chose. Both programs, each with its own
// settings folder and ports/.
TEST(Ports, LinksAreFollowedOnlyFromAFolderOfTheUsersOwnAtTheMoment) {
    // Each gives the folder whose ports/ someone else now chooses.
    std::vector<test::FolderChange> changes = test::FolderChangesDuringARun();
    changes.push_back({"ports/ opened to others", [](const std::string& f) {
                           EXPECT_EQ(::chmod((f + "/ports").c_str(), 0777), 0);
                           return f;
                       }});
    for (const char* app : {"tmk27p", "tmk27pseto"}) {
        for (const test::FolderChange& change : changes) {
            SCOPED_TRACE(std::string(app) + ": " + change.name);
            test::TempFolder config;
            test::ScopedEnv env;
            env.unset("TMK_SETTINGS_DIR").set("XDG_CONFIG_HOME", config.path());
            const Folders folders = Folders::FromEnvironment(app);
            const std::string dir = folders.settingsDir();
            ASSERT_EQ(dir, config / app);
            const std::string mine = config.write("mine", "");
            ASSERT_EQ(::mkdir((dir + "/ports").c_str(), 0700), 0);
            fs::create_symlink(mine, dir + "/ports/COM3");
            fs::create_symlink(mine, dir + "/ports/COM150");
            ASSERT_EQ(ComPortDevice(3, dir), dir + "/ports/COM3");

            const std::string theirs = config.write("theirs", "");
            const std::string landing = change.make(dir);
            fs::create_directories(landing + "/ports");
            for (const char* n : {"COM3", "COM150", "COM151"}) {
                fs::remove(landing + "/ports/" + n);
                fs::create_symlink(theirs, landing + "/ports/" + n);
            }
            EXPECT_EQ(ComPortDevice(3, dir), "/dev/ttyS2");
            EXPECT_EQ(ComPortDevice(151, dir), "");
            EXPECT_EQ(ComPortDeviceText(3, dir), "/dev/ttyS2");
            EXPECT_EQ(ComPortDeviceText(150, dir), "");
            const auto ports = SystemPortList(dir).ports();
            EXPECT_EQ(std::find(ports.begin(), ports.end(), "COM150"), ports.end());
            EXPECT_EQ(std::find(ports.begin(), ports.end(), "COM151"), ports.end());
        }
    }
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
