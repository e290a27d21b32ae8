/*
 * Drives a radio exchange as a state machine fed from two sources: bytes from the link and timer
 * expiries. An accepted reply goes through MSComm1_OnComm to CommNextStep, which moves the step on
 * and sends the next frame; an expiry repeats the link word, asks the user or ends the session.
 * Blocks pass between the radio and one memory image, which after a successful read is decoded
 * into the document or the information record. The operation type must be set before the port is
 * opened, because it picks both the block range and the step variable.
 */
#include "comm/session.h"

#include <algorithm>
#include <cmath>

#include "comm/password.h"
#include "data/band_rules.h"
#include "data/band_table.h"
#include "data/model_record.h"
#include "data/fixed_text.h"
#include "lang/messages.h"

namespace tmk {

using frames::Bytes;
using frames::ReplyKind;

namespace {

// Block ranges by operation: block length, start address (one block before
// the first), end bound.
struct BlockRange {
    int16_t len, start, end;
};
// Indexed by operation type. The senders add the length first and then test the bound: a full read
// starts at -64 + 64 = 0 and its last block is 0x19C0-0x19FF, as the next address, 0x1A00, is past
// the bound. A write ends with block 0x19E0-0x19EF, and the information read covers 0x1A10-0x1B0F.
constexpr BlockRange kRanges[4] = {
    {0, 0, 0},
    {64, -64, 0x19F0},
    {16, -16, 0x19F0},
    {16, 0x1A00, 0x1B10},
};

}  // namespace

RadioSession::RadioSession(SessionContext ctx, SerialLink& link, Timer& linkTimer, Timer& waitTimer)
    : ctx_(std::move(ctx)), link_(link), linkTimer_(linkTimer), waitTimer_(waitTimer) {
    link_.setReceiver([this](const Bytes& b) { MSComm1_OnComm(b); });
    linkTimer_.setHandler([this] { LinkTimer_Timer(); });
    waitTimer_.setHandler([this] { WaitTimer_Timer(); });
}

// The callbacks capture this, so they are taken off before the session goes. The link and timers
// are held by reference and must outlive it.
RadioSession::~RadioSession() {
    link_.setReceiver(nullptr);
    linkTimer_.setHandler(nullptr);
    waitTimer_.setHandler(nullptr);
}

// ------------------------------------------------------------------ commands

bool RadioSession::TestPort(int16_t commType) {
    // Set before step() and OpenCommSession, which both choose by it. After a successful test it
    // stays set, so running() is already true before the progress window starts.
    st_.gCommType = commType;
    step() = 0;
    if (!OpenCommSession()) {
        st_.gCommType = kCommIdle;
        return false;
    }
    if (link_.isOpen()) link_.close();
    return true;
}

void RadioSession::CancelCommand() { st_.gCommType = kCommIdle; }

void RadioSession::RunProgress() { ctx_.host.runProgressWindow(st_.gCommType); }

void RadioSession::BeginInfoRead() {
    Abort();
    st_.gCommType = kCommInfo;
    if (!OpenCommSession()) {
        st_.gCommType = kCommIdle;
        return;
    }
    ClearRadioImage(image_);
    StartLink();
}

// Unlike EndCommSession, this resets the whole state, block range included. The type is read for
// the progress window before the reset wipes it.
void RadioSession::Abort() {
    if (st_.gCommType == kCommIdle) return;
    stopTimers();
    st_.gCommRecvOn = false;
    if (link_.isOpen()) link_.close();
    if (st_.gCommType == kCommRead || st_.gCommType == kCommWrite) ctx_.host.unloadProgressWindow();
    st_ = CommState{};
}

bool RadioSession::StartLinkFromProgress() {
    // TestPort leaves the port closed, so after it the settings are read again here.
    if (!link_.isOpen()) {
        const CommSettings s = settings();
        if (!link_.open({s.gComPort, s.gHandshaking, s.gStopBits})) return false;
    }
    StartLink();
    return true;
}

void RadioSession::EndFailedStart() { EndCommSession(false); }

// ------------------------------------------------------------ the procedures

bool RadioSession::OpenCommSession() {
    if (st_.gCommType >= kCommRead && st_.gCommType <= kCommInfo) {
        const BlockRange& r = kRanges[st_.gCommType];
        st_.gBlockLen = r.len;
        st_.gEndAddr = r.end;
        st_.gBlockAddr = r.start;
    }
    st_.gLastPercent = 0;
    st_.gCommRecvOn = false;
    if (link_.isOpen()) link_.close();
    const CommSettings s = settings();
    threshold_ = 1;
    if (link_.open({s.gComPort, s.gHandshaking, s.gStopBits})) {
        link_.setReceiveThreshold(1);
        return true;
    }
    // A port that did not open is never reported as open.
    askModal(msg::gMsgOpenPortErr(lang()), PromptButtons::OK, PromptIcon::Critical);
    return false;
}

// Timer retries call SendProgramCommand directly and keep the count; coming through here grants a
// fresh set of tries.
void RadioSession::StartLink() {
    st_.gLinkCount = 0;
    SendProgramCommand();
}

// The step variable of the current operation, by reference. A change of gCommType can switch which
// one is meant, so the type has to be settled first.
int16_t& RadioSession::step() { return st_.gCommType == kCommWrite ? st_.gWriteState : st_.gCommState; }

// Runs after the awaited reply to the current step. A read goes 1 (link word), 2 (identity), 31,
// 32 (password), 3, then 4 (block) and 5 (acknowledge) in turn, and 69 (end code). A write repeats
// step 4 without 5, and an information read goes from 2 straight to 3. A step that does not fit
// the operation ends the session as failed.
void RadioSession::CommNextStep() {
    stopTimers();
    const int16_t type = st_.gCommType;
    if (type < kCommRead || type > kCommInfo) {
        EndCommSession(false);
        return;
    }
    int16_t& s = step();
    const bool info = type == kCommInfo;
    switch (s) {
        case 1:
            s = 2;
            SendIdentRequest();
            return;
        case 2:
            s = info ? 3 : 31;
            SendAck();
            return;
        case 31:
            if (info) break;
            s = 32;
            SendPassWordRequest();
            return;
        case 32:
            if (info) break;
            s = 3;
            SendAck();
            return;
        case 3: {
            if (!info) {
                // The check is given the prompter, so input and expiries are held off while it
                // runs; both timers were stopped on entry.
                ++modal_;
                const bool ok = CheckRadioModelVersion(identity_, ctx_.doc.gModelCode,
                                                       GetBandIndex(ctx_.doc.gBandStr), kPCVersion,
                                                       ctx_.prompter, lang());
                --modal_;
                if (!ok) {
                    EndCommSession(false);
                    return;
                }
            }
            // Set before sending, because a sender that finds the address past the bound moves the
            // step on to 69 itself.
            s = 4;
            if (type == kCommRead) {
                // In test mode the test data goes first and leaves gBlockAddr alone, so the next
                // pass through the steps still begins at block 0.
                ctx_.doc.gTestMode ? SendTestDataRequest() : SendReadRequest();
            } else if (type == kCommWrite) {
                ctx_.doc.gTestMode ? SendTestDataWrite() : SendWriteData();
            } else {
                SendReadRequest();
            }
            return;
        }
        case 4:
            if (type == kCommWrite) {
                SendWriteData();
            } else {
                s = 5;
                SendAck();
            }
            return;
        case 5:
            if (type == kCommWrite) break;
            s = 4;
            SendReadRequest();
            return;
        case 69:
            EndCommSession(true);
            return;
        default:
            break;
    }
    EndCommSession(false);
}

// Files the block under gBlockAddr, which still holds the address of the request being answered.
// Nothing is copied when the range leaves the image or the frame is shorter than header plus
// block.
void RadioSession::StoreReadBlock(frames::ByteView frame) {
    const int addr = st_.gBlockAddr, len = st_.gBlockLen;
    if (addr < 0 || len < 0 || addr + len > static_cast<int>(image_.size()) ||
        frame.size() < static_cast<std::size_t>(len) + frames::kHeaderSize)
        return;
    std::copy_n(frame.begin() + frames::kHeaderSize, len, image_.begin() + addr);
    if (st_.gCommType != kCommInfo) ShowProgress();
}

// The step becomes 69 before the end code goes out, so that its acknowledgement, or the expiry of
// its timer, is taken as the end of a complete transfer.
void RadioSession::EndBlockTransfer() {
    if (st_.gCommType == kCommRead || st_.gCommType == kCommInfo) {
        st_.gCommState = 69;
    } else if (st_.gCommType == kCommWrite) {
        st_.gWriteState = 69;
    } else {
        EndCommSession(false);
        return;
    }
    SendEndCode();
}

void RadioSession::RestartLink(bool ask) {
    // Replies arriving while the question is open are dropped; SendProgramCommand switches
    // reception on again.
    st_.gCommRecvOn = false;
    if (ask && askModal(msg::gMsgCheckLink(lang()), PromptButtons::OKCancel, PromptIcon::Question) !=
                   PromptAnswer::OK) {
        EndCommSession(false);
        return;
    }
    if (!link_.isOpen()) {
        // The device went away during the session (a cable pulled): the
        // retry opens it again; if it is still missing, the link word goes
        // nowhere and the link timer asks once more.
        const CommSettings s = settings();
        link_.open({s.gComPort, s.gHandshaking, s.gStopBits});
    }
    StartLink();
    // The transfer repeats from address 0, whatever was already moved: -64 for a read, -16 for a
    // write. This start would not suit the information read, which ends through ReportNoResponse
    // instead.
    st_.gBlockAddr = static_cast<int16_t>(-st_.gBlockLen);
    ctx_.host.resetProgress();
    st_.gLastPercent = 0;
}

void RadioSession::ReportNoResponse() {
    askModal(msg::gMsgCheckLink(lang()), PromptButtons::OK, PromptIcon::None);
    EndCommSession(false);
}

// The common end of success and failure. The image is decoded on success alone, so a broken read
// leaves the document's radio data as it was; test data is the exception, stored as it arrives.
void RadioSession::EndCommSession(bool success) {
    stopTimers();
    st_.gCommRecvOn = false;
    if (link_.isOpen()) link_.close();
    st_.gLinkCount = 0;
    const int16_t type = st_.gCommType;
    if (type == kCommRead || type == kCommWrite) ctx_.host.unloadProgressWindow();
    if (success) {
        ++modal_;
        if (type == kCommRead) {
            Document& doc = ctx_.doc;
            ctx_.host.closeAllChildWindows();
            ParseRadioImage(image_, doc.gRadioData, ctx_.radioFlags);
            // Follows the parse, which leaves Model untouched, and comes before the band rules,
            // which work on the document as a whole.
            AdoptRadioModel(identity_, doc, doc.gRadioData.Model);
            Apply476BandRules(doc);
            doc.gFileName = "new.dat";
            doc.gIsNewFile = true;
            ctx_.host.readApplied();
            ctx_.prompter.ask(msg::gMsgDataDone[kCommRead](lang()), PromptButtons::OK);
        } else if (type == kCommWrite) {
            ctx_.prompter.ask(msg::gMsgDataDone[kCommWrite](lang()), PromptButtons::OK);
        } else if (type == kCommInfo) {
            ParseRadioInfo(image_, infoVersion_, ctx_.gRadioInfo, ctx_.radioFlags);
            ctx_.host.showRadioInfo(ctx_.gRadioInfo);
        }
        --modal_;
    }
    waitTimer_.stop();
    // Cleared last, so running() stays true while the host calls and the closing message above are
    // under way.
    st_.gCommType = kCommIdle;
    st_.gCommState = 0;
    st_.gWriteState = 0;
}

// ------------------------------------------------------------ receive handler

frames::ReplyContext RadioSession::replyContext() const {
    return {st_.gCommType, st_.gCommState, st_.gWriteState, st_.gBlockAddr, st_.gBlockLen, ctx_.doc.gTestMode};
}

// The reply each step waits for; any other recognised reply is ignored like
// unrecognised input, and the armed timer decides.
bool RadioSession::expects(ReplyKind kind) const {
    const int16_t type = st_.gCommType;
    const int16_t s = type == kCommWrite ? st_.gWriteState : st_.gCommState;
    switch (s) {
        case 2: return kind == ReplyKind::Ident;
        case 32: return kind == ReplyKind::PassWord;
        case 4:
            // A write block is answered by an acknowledgement, while a read request is answered by
            // the data itself.
            if (type == kCommWrite) return kind == ReplyKind::Ack;
            return kind == ReplyKind::Block || kind == ReplyKind::TestData;
        case 1: case 3: case 5: case 31: case 69: return kind == ReplyKind::Ack;
        default: return true;  // an unrecognised step ends the session
    }
}

void RadioSession::MSComm1_OnComm(const Bytes& input) {
    if (modal_ > 0 || !st_.gCommRecvOn) return;
    // The threshold is the reply length expected for the last frame sent. A shorter input is left
    // alone, and bytes beyond that length are cut off below.
    if (input.size() < static_cast<std::size_t>(threshold_)) return;
    const Bytes reply(input.begin(), input.begin() + threshold_);
    const ReplyKind kind = frames::ClassifyReply(reply, replyContext());
    if (kind == ReplyKind::None || !expects(kind)) return;
    // Traced after the filters, so ignored input leaves no trace entry.
    if (trace_) trace_->frame(false, RedactPassWord(reply));
    switch (kind) {
        case ReplyKind::Ack:
            break;
        case ReplyKind::Ident:
            // An information read keeps just the version text, so the identity from the last read
            // or write survives it.
            if (st_.gCommType == kCommRead || st_.gCommType == kCommWrite) {
                ParseRadioIdent(reply, identity_, image_);
            } else {
                infoVersion_ = GetVersion(std::string_view(
                    reinterpret_cast<const char*>(&reply[image::kIdentVersion]), image::kIdentVersionSize));
            }
            break;
        case ReplyKind::TestData:
            for (int i = 0; i < image::kTestDataSize; ++i)
                ctx_.doc.gTestData[i] = reply[frames::kHeaderSize + i];
            break;
        case ReplyKind::PassWord:
            if (!CheckPassWord(reply, ctx_.gPassWord)) {
                PassWordMismatch(reply);
                // PassWordMismatch has already restarted or ended the session, so the step must
                // not be advanced here.
                return;
            }
            break;
        case ReplyKind::Block:
            StoreReadBlock(reply);
            break;
        case ReplyKind::None:
            return;
    }
    CommNextStep();
}

// Gives the user one chance to enter another password and tests it against the frame already
// received. A match restarts from the link word, and the password step is then passed on the way;
// a second mismatch ends the session.
void RadioSession::PassWordMismatch(const Bytes& frame) {
    waitTimer_.stop();
    ++modal_;
    ctx_.host.enterPassword(ctx_.gPassWord);
    --modal_;
    if (CheckPassWord(frame, ctx_.gPassWord)) {
        RestartLink(false);
        return;
    }
    askModal(kMsgPassWordFailure, PromptButtons::OK, PromptIcon::None);
    EndCommSession(false);
}

// ------------------------------------------------------------------- timers

void RadioSession::LinkTimer_Timer() {
    linkTimer_.stop();
    if (modal_ > 0) return;
    const int16_t type = st_.gCommType;
    // An expiry that comes after the link word was answered is ignored.
    if (type < kCommRead || type > kCommInfo || step() != 1) return;
    ++st_.gLinkCount;
    // With a limit of 3 the word is sent three times: once by StartLink, again at counts 1 and 2,
    // and at count 3 the session gives up.
    if (st_.gLinkCount < settings().gMaxLinkTimers) {
        SendProgramCommand();
    } else if (type == kCommInfo) {
        ReportNoResponse();
    } else {
        RestartLink(true);
    }
}

void RadioSession::WaitTimer_Timer() {
    waitTimer_.stop();
    if (modal_ > 0) return;
    const int16_t type = st_.gCommType;
    if (type < kCommRead || type > kCommInfo) return;
    const bool info = type == kCommInfo;
    auto giveUp = [&] { info ? ReportNoResponse() : RestartLink(true); };
    switch (step()) {
        case 1:
            ++st_.gLinkCount;
            if (st_.gLinkCount < 3) SendProgramCommand(); else giveUp();
            return;
        case 2: case 3: case 4:
            giveUp();
            return;
        case 5:
            if (type != kCommWrite) giveUp();
            return;
        case 31: case 32:
            if (!info) RestartLink(true);
            return;
        // The blocks are through by now, so a missing answer to the end code still counts as
        // success.
        case 69:
            EndCommSession(true);
            return;
        default:
            return;
    }
}

// ------------------------------------------------------------------ senders

void RadioSession::send(const Bytes& frame, Timer& timer, int ms) {
    timer.start(ms);
    threshold_ = frames::ExpectedReplyLength(frame);
    link_.setReceiveThreshold(threshold_);
    link_.discardBuffers();
    if (trace_) trace_->frame(true, RedactPassWord(frame));
    link_.write(frame);
}

void RadioSession::SendProgramCommand() {
    switch (st_.gCommType) {
        case kCommRead:
        case kCommInfo:
            st_.gCommState = 1;
            st_.gWriteState = 0;
            break;
        case kCommWrite:
            st_.gWriteState = 1;
            st_.gCommState = 0;
            break;
        default:
            st_.gCommType = st_.gCommState = st_.gWriteState = 0;
            return;
    }
    // Reception is switched on here and nowhere else; the branch for other types returns without
    // sending.
    st_.gCommRecvOn = true;
    send(frames::ProgramCmd(), linkTimer_, kLinkTimerMs);
}

void RadioSession::SendIdentRequest() { send(frames::IdentRequest(), waitTimer_, kWaitTimerMs); }
void RadioSession::SendAck() { send(frames::AckByte(), waitTimer_, kWaitTimerMs); }
void RadioSession::SendEndCode() { send(frames::EndCmd(), waitTimer_, kWaitTimerMs); }

void RadioSession::SendReadRequest() {
    // Advancing happens at the request and not at the reply, so gBlockAddr names the outstanding
    // block until the next request.
    st_.gBlockAddr = static_cast<int16_t>(st_.gBlockAddr + st_.gBlockLen);
    if (st_.gBlockAddr >= st_.gEndAddr) {
        EndBlockTransfer();
        return;
    }
    send(frames::ReadRequest(static_cast<uint16_t>(st_.gBlockAddr), static_cast<uint8_t>(st_.gBlockLen)),
         waitTimer_, kWaitTimerMs);
}

void RadioSession::SendWriteData() {
    st_.gBlockAddr = static_cast<int16_t>(st_.gBlockAddr + st_.gBlockLen);
    if (st_.gBlockAddr >= st_.gEndAddr) {
        EndBlockTransfer();
        return;
    }
    const int addr = st_.gBlockAddr, len = st_.gBlockLen;
    if (addr < 0 || addr + len > static_cast<int>(image_.size())) {
        EndCommSession(false);
        return;
    }
    const Bytes frame = frames::DataFrame(static_cast<uint16_t>(addr),
                                          frames::ByteView(image_.data() + addr, static_cast<std::size_t>(len)));
    ShowProgress();
    send(frame, waitTimer_, kWaitTimerMs);
}

// Uses the operation's block length, 64 for a read and 16 for a write, and does not touch
// gBlockAddr.
void RadioSession::SendPassWordRequest() {
    send(frames::ReadRequest(image::kPassWordBlock, static_cast<uint8_t>(st_.gBlockLen)), waitTimer_,
         kWaitTimerMs);
}

void RadioSession::SendTestDataRequest() {
    send(frames::ReadRequest(image::kTestDataAddr, static_cast<uint8_t>(st_.gBlockLen)), waitTimer_,
         kWaitTimerMs);
}

void RadioSession::SendTestDataWrite() {
    // Limited to the stored test data, so a longer block length cannot read past its end.
    const std::size_t len = std::min<std::size_t>(static_cast<std::size_t>(st_.gBlockLen), ctx_.doc.gTestData.size());
    send(frames::DataFrame(image::kTestDataAddr, frames::ByteView(ctx_.doc.gTestData.data(), len)), waitTimer_,
         kWaitTimerMs);
}

void RadioSession::ShowProgress() {
    if (st_.gEndAddr == 0) return;
    const int32_t product = static_cast<int32_t>(st_.gBlockAddr) * 100;
    // Percent of the end bound, reported when it has grown by at least 1. In a read, address 64
    // gives 6400 / 6640 = 0.96, shown as 1; the last block, 6592, gives 99.
    const int p = static_cast<int>(std::nearbyint(static_cast<double>(product) / st_.gEndAddr));
    if (p - st_.gLastPercent < 1) return;
    st_.gLastPercent = static_cast<int16_t>(p);
    ctx_.host.showProgress(p);
}

// ---------------------------------------------------------------- helpers

PromptAnswer RadioSession::askModal(const std::string& text, PromptButtons buttons, PromptIcon icon) {
    // A count and not a flag, so nested questions keep input blocked until the outermost one
    // returns.
    ++modal_;
    const PromptAnswer a = ctx_.prompter.ask(text, buttons, icon);
    --modal_;
    return a;
}

void RadioSession::stopTimers() {
    linkTimer_.stop();
    waitTimer_.stop();
}

// Works on a copy, so the frame being sent or evaluated keeps its real bytes. Frames with another
// first letter, or with no data after the header, come back unchanged.
Bytes RedactPassWord(const Bytes& frame) {
    Bytes out = frame;
    if (frame.size() <= frames::kHeaderSize || frame[0] != frames::kDataLetter) return out;
    const int addr = frames::FrameAddress(frame);
    for (std::size_t i = frames::kHeaderSize; i < frame.size(); ++i) {
        // The radio address of this byte: in a frame addressed 0x1A40, data byte 12 is 0x1A4C, the
        // first password byte, and is replaced by an asterisk.
        const int a = addr + static_cast<int>(i) - frames::kHeaderSize;
        if (a >= image::kPassWordAddr && a < image::kPassWordAddr + image::kPassWordSize) out[i] = 0x2A;
    }
    return out;
}

}  // namespace tmk
