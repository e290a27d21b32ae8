#pragma once
// The session engine: one exchange with the radio at a time — a full read of
// its memory, a full write, or a read of its information area. It never
// waits: each step sends one frame and arms a one-shot timer; the next step
// runs when the link hands over a reply or the timer expires.
#include <cstdint>
#include <functional>
#include <string>

#include "comm/frame_trace.h"
#include "comm/frames.h"
#include "comm/identity.h"
#include "comm/image_parse.h"
#include "serial/link_interfaces.h"
#include "comm/radio_image.h"
#include "comm/session_host.h"
#include "data/document.h"
#include "platform/prompter.h"
#include "lang/lang_text.h"

namespace tmk {

// The serial settings of mysetup.ini.
struct CommSettings {
    int16_t gComPort = 1;
    int16_t gHandshaking = 0;
    int16_t gStopBits = 1;
    int16_t gMaxLinkTimers = 3;
};

enum CommType : int16_t { kCommIdle = 0, kCommRead = 1, kCommWrite = 2, kCommInfo = 3 };

// The session state, named as the main window keeps it.
struct CommState {
    int16_t gCommType = 0;
    int16_t gCommState = 0;
    int16_t gWriteState = 0;
    int16_t gBlockLen = 0;
    int16_t gBlockAddr = 0;
    int16_t gEndAddr = 0;
    int16_t gLastPercent = 0;
    int16_t gLinkCount = 0;
    bool gCommRecvOn = false;
};

constexpr int kLinkTimerMs = 50;
constexpr int kWaitTimerMs = 300;

// Everything of the program a session reads or changes.
struct SessionContext {
    Document& doc;
    std::function<CommSettings()> settings;  // read when a session opens the port
    std::string& gPassWord;
    RadioInfoRec& gRadioInfo;
    RadioFlagsRef radioFlags;              // RadioFlag of the setting record
    std::function<Language()> language;
    Prompter& prompter;
    SessionHost& host;
};

class RadioSession {
public:
    RadioSession(SessionContext ctx, SerialLink& link, Timer& linkTimer, Timer& waitTimer);
    ~RadioSession();
    RadioSession(const RadioSession&) = delete;
    RadioSession& operator=(const RadioSession&) = delete;

    // ---- what the radio commands start a session with
    // The port test of Read and Write: the operation is set and the port
    // opened once and closed again. False when it could not be opened (the
    // session stays idle).
    bool TestPort(int16_t commType);
    // The command stopped after the port test (the user cancelled): idle again.
    void CancelCommand();
    // Runs the tested read or write in the progress window; the command has
    // cleared (read) or built (write) the image first.
    void RunProgress();
    // Local Message: the information read, with the port left open.
    void BeginInfoRead();
    // Ends a running session as failed, without a message (a new session or
    // a new document replaces it).
    void Abort();
    bool running() const { return st_.gCommType != kCommIdle; }

    // ---- the progress window's side
    // Its load: opens the port when it is closed and sends the link word.
    // False when the port could not be opened (nothing was sent).
    bool StartLinkFromProgress();
    // A load that failed ends the session.
    void EndFailedStart();

    // ---- the engine's procedures
    bool OpenCommSession();
    void StartLink();
    void CommNextStep();
    void StoreReadBlock(frames::ByteView frame);
    void EndBlockTransfer();
    void RestartLink(bool ask);
    void ReportNoResponse();
    void EndCommSession(bool success);
    void MSComm1_OnComm(const frames::Bytes& input);
    void LinkTimer_Timer();
    void WaitTimer_Timer();

    // ---- state, for the commands, the windows and tests
    const SessionContext& context() const { return ctx_; }
    Language lang() const { return ctx_.language ? ctx_.language() : Language::English; }
    const CommState& state() const { return st_; }
    RadioImage& gRadioImage() { return image_; }
    const RadioIdentity& identity() const { return identity_; }
    void setTrace(FrameTrace* trace) { trace_ = trace; }

private:
    CommSettings settings() const { return ctx_.settings ? ctx_.settings() : CommSettings{}; }
    int16_t& step();
    frames::ReplyContext replyContext() const;
    bool expects(frames::ReplyKind kind) const;
    void send(const frames::Bytes& frame, Timer& timer, int ms);
    void SendProgramCommand();
    void SendIdentRequest();
    void SendAck();
    void SendReadRequest();
    void SendWriteData();
    void SendEndCode();
    void SendPassWordRequest();
    void SendTestDataRequest();
    void SendTestDataWrite();
    void ShowProgress();
    void PassWordMismatch(const frames::Bytes& frame);
    PromptAnswer askModal(const std::string& text, PromptButtons buttons, PromptIcon icon);
    void stopTimers();

    SessionContext ctx_;
    SerialLink& link_;
    Timer& linkTimer_;
    Timer& waitTimer_;
    FrameTrace* trace_ = nullptr;
    CommState st_;
    RadioImage image_{};
    RadioIdentity identity_;
    std::string infoVersion_;  // the version the radio of an information read reported
    int threshold_ = 1;
    int modal_ = 0;            // a question or window is open: input and expiries are ignored
};

}  // namespace tmk
