// The session benchmark as a person runs it: its usage, and the figures it
// prints for a session that was refused before a byte was sent.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <regex>

#include "data/data_file.h"
#include "support/radiosim_process.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

namespace tmk {
namespace {

struct BenchRun {
    int exitCode = -1;
    std::string out, err;
};

BenchRun Sessionbench(const QStringList& args) {
    QProcess p;
    p.start(SESSIONBENCH_PATH, args);
    BenchRun r;
    if (!p.waitForFinished(180000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

TEST(Sessionbench, HelpPrintsTheUsage) {
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"-h"}, QStringList{"/dev/ttyS0", "--help"}}) {
        const BenchRun r = Sessionbench(args);
        EXPECT_EQ(r.exitCode, 0) << args.join(' ').toStdString();
        EXPECT_EQ(r.out.rfind("usage: sessionbench DEVICE", 0), 0u) << r.out;
        EXPECT_EQ(r.err.find("[message]"), std::string::npos) << r.err;  // no session was tried
    }
    const BenchRun noDevice = Sessionbench({"--read-only"});
    EXPECT_EQ(noDevice.exitCode, 2);
    EXPECT_NE(noDevice.err.find("usage: sessionbench"), std::string::npos);
}

// A read that completes, then a write of a file without channels, which is
// refused before the port is opened: the write exchanged no byte.
TEST(Sessionbench, ARefusedWriteReportsNoBytes) {
    static int argc = 1;
    static char name[] = "test_sessionbench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    test::TempFolder folder;
    Document doc;
    doc.gFileName = folder / "empty.dat";
    test::ScriptedPrompter prompter;
    DataFileEnv env{doc, prompter};
    ASSERT_TRUE(SaveDataFile(env));
    ASSERT_EQ(doc.gRadioData.CHCount, 0);

    // The bench keeps the session's own 50 ms and 300 ms and gives up at the
    // first fault: on a busy machine its read may miss a reply that was only
    // slow, and then the write is never tried. The write's figures are what
    // is tested here, so a run whose read did not complete is made again.
    const std::regex readCompleted("read +completed +bytes +[1-9][0-9]* ");
    BenchRun r;
    for (int attempt = 0; attempt < 5; ++attempt) {
        test::RadiosimProcess sim(RADIOSIM_PATH, folder.path(), 7, {});
        ASSERT_FALSE(sim.pty().empty());
        r = Sessionbench({QString::fromStdString(sim.pty()), "--write-dat", QString::fromStdString(doc.gFileName)});
        if (std::regex_search(r.out, readCompleted)) break;
    }
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_TRUE(std::regex_search(r.out, readCompleted)) << r.out;
    EXPECT_TRUE(std::regex_search(r.out, std::regex("write +FAILED +bytes +0 "))) << r.out;
}

}  // namespace
}  // namespace tmk
