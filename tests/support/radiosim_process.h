#pragma once
// radiosim as a child process, its pseudo-terminal linked as a COM number in
// a settings folder's ports/ (the way a person points the program at it).
#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <string>

namespace tmk::test {

class RadiosimProcess {
public:
    RadiosimProcess(const char* program, const std::string& settingsDir, int comPort, const QStringList& args) {
        namespace fs = std::filesystem;
        proc_.setProgram(program);
        proc_.setArguments(args);
        proc_.setProcessChannelMode(QProcess::SeparateChannels);
        proc_.start();
        // Generous: a busy machine may take seconds to start a process.
        if (!proc_.waitForStarted(60000) || !proc_.waitForReadyRead(60000)) return;
        pty_ = proc_.readLine().trimmed().toStdString();
        const fs::path link = fs::path(settingsDir) / "ports" / ("COM" + std::to_string(comPort));
        fs::create_directories(link.parent_path());
        fs::remove(link);
        fs::create_symlink(pty_, link);
    }
    ~RadiosimProcess() {
        proc_.kill();
        proc_.waitForFinished(30000);
    }
    RadiosimProcess(const RadiosimProcess&) = delete;
    RadiosimProcess& operator=(const RadiosimProcess&) = delete;

    const std::string& pty() const { return pty_; }
    bool running() { return proc_.state() == QProcess::Running; }

private:
    QProcess proc_;
    std::string pty_;
};

}  // namespace tmk::test
