#pragma once
// The setup tool's session engine: a read of the whole information area and
// a write of its editable part with the identity block, one step for every
// answer of the radio, two timers for the answers that stay away.
#include <cstdint>
#include <set>
#include <vector>

#include "serial/link_interfaces.h"
#include "platform/prompter.h"
#include "setuptool/info_view.h"
#include "setuptool/protect.h"
#include "setuptool/radio_info.h"
#include "setuptool/setup_frames.h"
#include "setuptool/written_texts.h"

namespace tmk::setuptool {

// Everything the tool keeps about the radio and the user's choices.
struct SetupState {
    RadioInfoRec gRadioInfo;
    InfoImage gInfoImage;
    FunBlock gFunBlock;
    ProtectData protect;
    int16_t gComPort = 0;
    Language gLanguage = Language::English;
    // Where the texts a write sends come from.
    WrittenTexts texts;
};

// What the engine needs of the main window.
class SetupHost {
public:
    virtual ~SetupHost() = default;
    // FillComPortCombo on the port list (the chosen port stays selected while
    // it is listed); the first listed port, 0 when none.
    virtual int16_t refillComPorts() = 0;
    virtual void showByData() = 0;
    virtual void getDataByShow() = 0;
};

class SetupSession {
public:
    static constexpr int kLinkMs = 100;
    static constexpr int kWaitMs = 500;
    static constexpr int kLinkRetries = 30;
    static constexpr int kFrameRetries = 3;

    SetupSession(SetupState& state, SerialLink& link, Timer& linkTimer, Timer& waitTimer, SetupHost& host,
                 Prompter& prompter, ProtectDialog& dialog, ProtectMemory& memory);
    ~SetupSession();

    void Command1_Click();  // Read
    void Command2_Click();  // Write
    void shutdown();        // the window closes: timers stopped, port closed
    // An operation is under way (from its start until its outcome is known):
    // Read and Write start nothing new meanwhile.
    bool running() const { return running_; }

    int16_t gCommType = 0;    // 0 idle, 1 read, 2 write
    int16_t gCommState = 0;   // read state
    int16_t gWriteState = 0;  // write state
    int16_t gLinkRetry = 0;
    int gInfoAddr = 0x1A00;

private:
    // The answers a state can await (the tables of read and write states).
    enum class Reply { Link, Block, Ack };
    // Together with gCommType and the operation's state, the whole state of
    // the engine: what is out on the line for the current state.
    enum class Phase {
        Idle,      // nothing: no operation, or a step is running (input is ignored)
        Answer,    // the state's frame is out; its answer is awaited
        Recovery,  // the answer stayed away: the link word is out, and when the
                   // radio answers it the state's frame goes again
    };

    void start(int16_t type);
    void onReceive(const frames::Bytes& chunk);
    void LinkTimer_Timer();
    void WaitTimer_Timer();
    void accepted();
    void refused();
    void step();
    void readAction(int16_t& s);
    void writeAction(int16_t& s);
    void prepareWrite();
    void storeBlock();

    Reply awaited() const;
    void send(const frames::Bytes& frame, int addr);
    void transmit(const frames::Bytes& frame);
    void SendLinkCommand();
    void SendReadBlock(int addr);
    void SendNextReadBlock(int16_t& s);
    void SendWriteBlock(int addr);
    void SendNextInfoBlock(int16_t& s);
    void SendEndCommand();

    void ReadComplete();
    void WriteComplete();
    void ShowModelError();
    void commError();
    void finish();
    void stopTimers();
    ProtectUi protectUi();

    SetupState& st_;
    SerialLink& link_;
    Timer& linkTimer_;
    Timer& waitTimer_;
    SetupHost& host_;
    Prompter& prompter_;
    ProtectDialog& dialog_;
    ProtectMemory& memory_;

    frames::Bytes recvBuf_;       // gRecvBuf (at most 101 bytes)
    frames::Bytes frame_;         // the frame of the current state
    Phase phase_ = Phase::Idle;
    int frameAddr_ = 0;           // the block a read request asked for
    int16_t port_ = 0;            // the port of the running operation
    bool running_ = false;        // an operation is under way
    int resends_ = 0;             // re-sends in the current state (refusals and time-outs)
    std::set<int> blocksRead_;    // blocks received from this radio in this operation
    std::vector<int> keptBlocks_; // blocks a write reads to give the radio its own values back
    std::size_t nextKept_ = 0;
};

}  // namespace tmk::setuptool
