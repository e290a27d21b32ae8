// The programs as installed: `cmake --install` into a temporary prefix puts
// both programs, their shipped data, desktop entries and icons in the GNU
// folders; each installed program starts from there (offscreen) and reads
// its shipped data from the installed folder, with nothing in its
// environment pointing at it. The Debian package holds the same files, with
// a manual page for each program, the copyright file and the changelog, and
// passes Debian's own package checker, lintian, without an error or warning.
// The optimised build carries the hardening flags.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "lang/messages.h"
#include "support/temp_folder.h"

namespace tmk {
namespace {

namespace fs = std::filesystem;

QCoreApplication* App() {
    static int argc = 1;
    static char name[] = "test_install";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return app;
}

// Runs a command; its exit code (-1 when it did not finish in time).
int RunCommand(const QString& program, const QStringList& args, QString* output = nullptr) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(240000)) return -1;
    const QString out = QString::fromLocal8Bit(p.readAll());
    if (output) *output = out;
    if (p.exitCode() != 0) ADD_FAILURE() << out.toStdString();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The files of some folders that any process opens, by path relative to the
// first folder.
class OpenWatch {
public:
    OpenWatch(const std::string& root, const std::vector<std::string>& folders) {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        for (const auto& f : folders) {
            const int wd = ::inotify_add_watch(fd_, (root + "/" + f).c_str(), IN_OPEN);
            if (wd >= 0) folders_[wd] = f.empty() ? f : f + "/";
        }
    }
    ~OpenWatch() { ::close(fd_); }
    const std::set<std::string>& opened() {
        alignas(inotify_event) char buf[4096];
        ssize_t n;
        while ((n = ::read(fd_, buf, sizeof buf)) > 0) {
            for (char* p = buf; p < buf + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len > 0 && folders_.count(e->wd)) opened_.insert(folders_[e->wd] + e->name);
                p += sizeof(inotify_event) + e->len;
            }
        }
        return opened_;
    }

private:
    int fd_ = -1;
    std::map<int, std::string> folders_;
    std::set<std::string> opened_;
};

class Installed : public ::testing::Test {
protected:
    test::TempFolder tmp;
    std::string prefix = tmp / "usr";

    void SetUp() override {
        App();
        ASSERT_EQ(RunCommand(CMAKE_COMMAND_PATH, {"--install", BUILD_DIR, "--prefix", QString::fromStdString(prefix)}), 0);
    }

    // The environment of a user's session: nothing points at the program
    // folder, settings in a fresh folder.
    QProcessEnvironment UserEnvironment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"TMK_SHARE_DIR", "TMK_PROGRAM_DIR", "TMK_SETTINGS_DIR"}) env.remove(v);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", QString::fromStdString(tmp / "home"));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(tmp / "config"));
        env.insert("LANG", "C.UTF-8");
        env.insert("LC_ALL", "C.UTF-8");
        return env;
    }
};

TEST_F(Installed, ProgramsDataDesktopEntriesAndIconsInTheGnuFolders) {
    const std::string bin = prefix + "/" + INSTALLED_BIN_DIR, share = prefix + "/" + INSTALLED_SHARE_DIR;
    const std::string data = prefix + "/" + INSTALLED_DATA_DIR;
    for (const std::string f : {"language/english.ini", "language/chinese.ini", "dec.tbl", "Init/RN572_0.dat",
                                "Init/RN572_4.dat"})
        EXPECT_TRUE(fs::is_regular_file(data + "/" + f)) << f;
    for (const std::string program : {"tmk27p", "tmk27pseto"}) {
        SCOPED_TRACE(program);
        const fs::path exe = bin + "/" + program;
        ASSERT_TRUE(fs::is_regular_file(exe));
        EXPECT_NE(fs::status(exe).permissions() & fs::perms::others_exec, fs::perms::none);
        const std::string entry = test::TempFolder::read(share + "/applications/" + program + ".desktop");
        EXPECT_NE(entry.find("[Desktop Entry]\nType=Application\n"), std::string::npos);
        EXPECT_NE(entry.find("\nExec=" + program + "\n"), std::string::npos);
        EXPECT_NE(entry.find("\nIcon=" + program + "\n"), std::string::npos);
        EXPECT_NE(entry.find("\nCategories=Network;HamRadio;\n"), std::string::npos);
        EXPECT_NE(entry.find("\nKeywords="), std::string::npos);
        // desktop-file-validate, the desktop entries' own checker: no error, no hint.
        QString validation;
        EXPECT_EQ(RunCommand("desktop-file-validate",
                             {QString::fromStdString(share + "/applications/" + program + ".desktop")}, &validation),
                  0);
        EXPECT_TRUE(validation.trimmed().isEmpty()) << validation.toStdString();
        EXPECT_TRUE(fs::is_regular_file(share + "/man/man1/" + program + ".1.gz"));
        EXPECT_TRUE(fs::is_regular_file(share + "/icons/hicolor/scalable/apps/" + program + ".svg"));
        for (const char* size : {"48x48", "256x256"})
            EXPECT_TRUE(fs::is_regular_file(share + "/icons/hicolor/" + size + "/apps/" + program + ".png")) << size;
    }
}

TEST_F(Installed, EachProgramStartsAndReadsItsInstalledData) {
    const std::string bin = prefix + "/" + INSTALLED_BIN_DIR;
    const std::string data = prefix + "/" + INSTALLED_DATA_DIR;
    struct Case {
        const char* program;
        std::set<std::string> reads;  // in the installed data folder
        const char* writes;           // in the settings folder, once the main window exists
    };
    const Case cases[] = {
        {"tmk27p", {"Init/RN572_4.dat", "dec.tbl"}, "tmk27p/BatchFun.ini"},
        {"tmk27pseto", {}, "tmk27pseto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        OpenWatch watch(data, {"", "language", "Init"});
        QProcess p;
        p.setProcessEnvironment(UserEnvironment());
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QString::fromStdString(bin + "/" + c.program), {});
        ASSERT_TRUE(p.waitForStarted(5000));
        const std::string settings = tmp / ("config/" + std::string(c.writes));
        QElapsedTimer t;
        t.start();
        auto ready = [&] {
            const auto& opened = watch.opened();
            return fs::exists(settings) &&
                   std::includes(opened.begin(), opened.end(), c.reads.begin(), c.reads.end());
        };
        while (!ready() && p.state() == QProcess::Running && t.elapsed() < 20000) p.waitForFinished(50);
        EXPECT_TRUE(ready()) << "settings " << fs::exists(settings) << ", opened: " << [&] {
            std::string all;
            for (const auto& f : watch.opened()) all += f + " ";
            return all;
        }();
        QThread::msleep(300);  // still up once the window is shown
        EXPECT_EQ(p.state(), QProcess::Running);
        p.terminate();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(5000);
        }
    }
}

// Builds the Debian package into the temporary folder; its path (empty when
// none was made).
std::string BuildPackage(const test::TempFolder& tmp) {
    const std::string out = tmp / "package";
    QString log;
    if (RunCommand(CPACK_COMMAND_PATH,
                   {"--config", QString(BUILD_DIR) + "/CPackConfig.cmake", "-G", "DEB", "-B",
                    QString::fromStdString(out)},
                   &log) != 0) {
        ADD_FAILURE() << "cpack failed: " << log.toStdString();
        return {};
    }
    for (const auto& e : fs::directory_iterator(out))
        if (e.path().extension() == ".deb") return e.path();
    ADD_FAILURE() << "no package: " << log.toStdString();
    return {};
}

TEST_F(Installed, TheDebianPackageHoldsTheSameFiles) {
    const std::string deb = BuildPackage(tmp);
    ASSERT_FALSE(deb.empty());
    QString contents;
    ASSERT_EQ(RunCommand("dpkg-deb", {"--contents", QString::fromStdString(deb)}, &contents), 0);
    for (const char* f : {"./usr/bin/tmk27p", "./usr/bin/tmk27pseto", "./usr/share/tmk27p/dec.tbl",
                          "./usr/share/tmk27p/language/english.ini", "./usr/share/tmk27p/Init/RN572_4.dat",
                          "./usr/share/applications/tmk27p.desktop", "./usr/share/applications/tmk27pseto.desktop",
                          "./usr/share/icons/hicolor/48x48/apps/tmk27p.png", "./usr/share/man/man1/tmk27p.1.gz",
                          "./usr/share/man/man1/tmk27pseto.1.gz", "./usr/share/doc/tmk27p/copyright",
                          "./usr/share/doc/tmk27p/changelog.Debian.gz"})
        EXPECT_TRUE(contents.contains(QString(f) + "\n")) << f;
    QString control;
    ASSERT_EQ(RunCommand("dpkg-deb", {"--field", QString::fromStdString(deb), "Package", "Depends"}, &control), 0);
    EXPECT_TRUE(control.startsWith("Package: tmk27p\n")) << control.toStdString();
    EXPECT_TRUE(control.contains("libqt6serialport6")) << control.toStdString();
    EXPECT_TRUE(control.contains("qt6-qpa-plugins")) << control.toStdString();
}

// Debian's package checker judges the package: any error or warning fails
// (the informational tags are shown). Running as root, lintian says so in a
// line of its own, which is the only other line it may print.
TEST_F(Installed, TheDebianPackagePassesLintian) {
    const QString lintian = QStandardPaths::findExecutable("lintian");
    ASSERT_FALSE(lintian.isEmpty()) << "lintian is missing (scripts/deps.sh installs it)";
    const std::string deb = BuildPackage(tmp);
    ASSERT_FALSE(deb.empty());
    QString output;
    const int code = RunCommand(lintian,
                                {"--no-cfg", "--display-info", "--fail-on", "error,warning", "--tag-display-limit", "0",
                                 QString::fromStdString(deb)},
                                &output);
    EXPECT_EQ(code, 0);
    for (const QString& line : output.split('\n', Qt::SkipEmptyParts)) {
        if (line == "running with root privileges is not recommended!") continue;
        EXPECT_TRUE(line.startsWith("I: ")) << line.toStdString();
    }
}

// The release preset's build, as configured from this checkout: every
// compile has Debian's hardening flags and the two newer Debian releases
// add (stack clash and, on x86, control-flow protection), each program is
// linked as a position-independent executable whose relocations are made
// read-only and bound at start, and a program's object compiled so carries
// the control-flow mark (IBT, SHSTK) that the linker and hardening-check read.
TEST(ReleaseBuild, CarriesTheHardeningFlags) {
    App();
    test::TempFolder tmp;
    const std::string build = tmp / "release";
    ASSERT_EQ(RunCommand(CMAKE_COMMAND_PATH,
                         {"-S", SOURCE_DIR, "--preset", "release", "-B", QString::fromStdString(build)}),
              0);

    // Each flag, or one of its alternatives (position-independent code is
    // -fPIC in the libraries, -fPIE in the programs' own objects).
    std::vector<std::vector<std::string>> compileFlags = {
        {"-O2"}, {"-fPIE", "-fPIC"}, {"-D_FORTIFY_SOURCE=2"}, {"-fstack-protector-strong"},
        {"-fstack-clash-protection"}, {"-Wformat"}, {"-Werror=format-security"}};
#if defined(__x86_64__) || defined(__i386__)
    compileFlags.push_back({"-fcf-protection"});
#endif
    const QJsonArray compiles =
        QJsonDocument::fromJson(QByteArray::fromStdString(test::TempFolder::read(build + "/compile_commands.json")))
            .array();
    int programSources = 0;
    std::map<std::string, std::vector<std::string>> missing;  // flag -> the files compiled without it
    for (const QJsonValue& c : compiles) {
        const std::string file = c.toObject()["file"].toString().toStdString();
        const std::string command = " " + c.toObject()["command"].toString().toStdString() + " ";
        if (file.rfind(std::string(SOURCE_DIR) + "/apps/", 0) == 0 || file.rfind(std::string(SOURCE_DIR) + "/src/", 0) == 0)
            ++programSources;
        for (const auto& flag : compileFlags)
            if (std::none_of(flag.begin(), flag.end(),
                             [&](const std::string& f) { return command.find(" " + f + " ") != std::string::npos; }))
                missing[flag.front()].push_back(file);
    }
    for (const auto& [flag, files] : missing)
        ADD_FAILURE() << flag << " missing in " << files.size() << " of " << compiles.size() << " compiles, "
                      << files.front();
    EXPECT_GT(programSources, 50);

    for (const char* program : {"apps/tmk27p/tmk27p", "apps/tmk27pseto/tmk27pseto"}) {
        SCOPED_TRACE(program);
        QString commands;
        ASSERT_EQ(RunCommand("ninja", {"-C", QString::fromStdString(build), "-t", "commands", program}, &commands), 0);
        const std::string link = " " + commands.trimmed().split('\n').last().toStdString() + " ";
        for (const char* flag : {" -pie ", " -Wl,-z,relro ", " -Wl,-z,now "})
            EXPECT_NE(link.find(flag), std::string::npos) << flag << "missing: " << link;
    }

#if defined(__x86_64__) || defined(__i386__)
    const std::string object = "apps/tmk27p/CMakeFiles/tmk27p.dir/main.cpp.o";
    ASSERT_EQ(RunCommand(CMAKE_COMMAND_PATH, {"--build", QString::fromStdString(build), "--target",
                                              QString::fromStdString(object)}),
              0);
    QString notes;
    ASSERT_EQ(RunCommand("readelf", {"--notes", QString::fromStdString(build + "/" + object)}, &notes), 0);
    EXPECT_TRUE(notes.contains("x86 feature: IBT, SHSTK")) << notes.toStdString();
#endif
}

// The manual pages, as `man` shows them, quote every notice the programs
// give when settings cannot be kept, in English and in Chinese, exactly as
// the programs show it.
TEST(ManualPages, QuoteEverySettingsNoticeAsTheProgramsShowIt) {
    App();
    for (const char* page : {"tmk27p.1", "tmk27pseto.1"}) {
        SCOPED_TRACE(page);
        QProcess man;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", "C.UTF-8");
        env.insert("MANWIDTH", "80");
        env.remove("MAN_KEEP_FORMATTING");
        man.setProcessEnvironment(env);
        man.start("man", {"-l", QString(MAN_SOURCE_DIR) + "/" + page});
        ASSERT_TRUE(man.waitForFinished(60000));
        ASSERT_EQ(man.exitCode(), 0) << man.readAllStandardError().toStdString();
        // The text as read: without bold or underlining, its lines joined.
        QString text = QString::fromUtf8(man.readAllStandardOutput());
        text.remove(QRegularExpression(".\\x08"));
        text = text.simplified();
        for (const LangText& notice :
             {msg::gMsgSettingsFolderNotOwn, msg::gMsgSettingsNotKept, msg::gMsgSettingsFileNotKept})
            for (const Language lang : {Language::English, Language::Chinese}) {
                const std::string quoted = "\u201c" + notice(lang) + "\u201d";
                EXPECT_TRUE(text.contains(QString::fromStdString(quoted))) << quoted;
            }
    }
}

}  // namespace
}  // namespace tmk
