#include "setuptool/setup_session.h"

#include <algorithm>

#include "setuptool/setup_texts.h"

namespace tmk::setuptool {

namespace {
constexpr int kFirstStep = 0x1A00;
// The blocks a write reads before it sends anything.
constexpr int kPreReadBlocks[] = {0x1A10, 0x1A40, 0x1B00, 0x1B10, kFunBlockAddr};
}  // namespace

SetupSession::SetupSession(SetupState& state, SerialLink& link, Timer& linkTimer, Timer& waitTimer, SetupHost& host,
                           Prompter& prompter, ProtectDialog& dialog, ProtectMemory& memory)
    : st_(state), link_(link), linkTimer_(linkTimer), waitTimer_(waitTimer), host_(host), prompter_(prompter),
      dialog_(dialog), memory_(memory) {
    link_.setReceiver([this](const frames::Bytes& chunk) { onReceive(chunk); });
    linkTimer_.setHandler([this] { LinkTimer_Timer(); });
    waitTimer_.setHandler([this] { WaitTimer_Timer(); });
}

SetupSession::~SetupSession() {
    link_.setReceiver(nullptr);
    linkTimer_.setHandler(nullptr);
    waitTimer_.setHandler(nullptr);
}

void SetupSession::Command1_Click() { start(1); }
void SetupSession::Command2_Click() { start(2); }

void SetupSession::shutdown() {
    finish();
    stopTimers();
    gCommType = 0;
    phase_ = Phase::Idle;
    link_.close();
}

ProtectUi SetupSession::protectUi() { return ProtectUi{dialog_, memory_, prompter_, st_.gLanguage}; }

void SetupSession::stopTimers() {
    linkTimer_.stop();
    waitTimer_.stop();
}

void SetupSession::start(int16_t type) {
    if (running_) return;  // one operation at a time: the running one goes on
    if (st_.gComPort == 0) {
        st_.gComPort = host_.refillComPorts();
        prompter_.ask(msg::kNoComPort, PromptButtons::OK, PromptIcon::None, kTitle);
        return;
    }
    // No port listed at all: the chosen port stays chosen (it is taken again
    // when it comes back), and there is nothing to open.
    if (host_.refillComPorts() == 0) {
        prompter_.ask(msg::kNoComPort, PromptButtons::OK, PromptIcon::None, kTitle);
        return;
    }
    stopTimers();
    phase_ = Phase::Idle;
    gCommType = type;
    (type == 1 ? gCommState : gWriteState) = 0;
    gLinkRetry = kLinkRetries;
    link_.close();
    port_ = st_.gComPort;
    if (!link_.open(PortSettings{port_, 0, 1})) {
        prompter_.ask(msg::kCannotOpenPort, PromptButtons::OK, PromptIcon::Critical, kTitle);
        gCommType = 0;
        return;
    }
    running_ = true;
    gInfoAddr = kFirstStep;
    blocksRead_.clear();
    const auto kept = StartValueBlocks(st_.texts);
    keptBlocks_.assign(kept.begin(), kept.end());
    nextKept_ = 0;
    (type == 1 ? gCommState : gWriteState) = 1;  // the state names the answer the link word awaits
    SendLinkCommand();
}

// ---- sending ----

// The answer the operation's state awaits, from the tables of read and
// write states.
SetupSession::Reply SetupSession::awaited() const {
    const int16_t s = gCommType == 1 ? gCommState : gWriteState;
    if (s == 1) return Reply::Link;
    if (s == 69 || s == 70 || (gCommType == 2 && s == 5)) return Reply::Ack;
    return Reply::Block;
}

void SetupSession::send(const frames::Bytes& frame, int addr) {
    frame_ = frame;
    frameAddr_ = addr;
    phase_ = Phase::Answer;
    transmit(frame_);
}

// Puts a frame on the line: the state's own frame, or in the recovery phase
// the link word. A link word is watched by LinkTimer, every other frame by
// WaitTimer.
void SetupSession::transmit(const frames::Bytes& frame) {
    recvBuf_.clear();
    link_.discardBuffers();
    link_.setReceiveThreshold(frames::ReceiveThreshold(frame));
    link_.write(frame);
    if (phase_ == Phase::Recovery || awaited() == Reply::Link)
        linkTimer_.start(kLinkMs);
    else
        waitTimer_.start(kWaitMs);
}

void SetupSession::SendLinkCommand() {
    resends_ = 0;
    send(frames::SetupLinkCmd(), 0);
}

void SetupSession::SendReadBlock(int addr) {
    resends_ = 0;
    send(frames::ReadRequest(addr, kBlockSize), addr);
}

void SetupSession::SendNextReadBlock(int16_t& s) {
    gInfoAddr += kBlockSize;
    if (gInfoAddr <= kInfoLastBlock) {
        SendReadBlock(gInfoAddr);
    } else {
        s = 69;  // SendReadEnd
        SendEndCommand();
    }
}

void SetupSession::SendWriteBlock(int addr) {
    resends_ = 0;
    send(frames::SumDataFrame(addr, st_.gFunBlock.block(addr)), addr);
}

void SetupSession::SendNextInfoBlock(int16_t& s) {
    gInfoAddr += kBlockSize;
    if (gInfoAddr == 0x1A20) gInfoAddr = 0x1A40;
    else if (gInfoAddr == 0x1A50) gInfoAddr = 0x1A60;
    else if (gInfoAddr == 0x1AA0) gInfoAddr = 0x1B00;
    if (gInfoAddr > kInfoLastBlock) {
        s = 69;  // SendWriteEnd
        SendEndCommand();
        return;
    }
    resends_ = 0;
    send(frames::SumDataFrame(gInfoAddr, st_.gInfoImage.block(gInfoAddr)), gInfoAddr);
}

void SetupSession::SendEndCommand() {
    resends_ = 0;
    send(frames::EndWord(), 0);
}

// ---- receiving ----

void SetupSession::onReceive(const frames::Bytes& chunk) {
    if (gCommType == 0 || phase_ == Phase::Idle) return;
    const std::size_t room = frames::kRecvBufSize - recvBuf_.size();
    recvBuf_.insert(recvBuf_.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(std::min(room, chunk.size())));

    // The answer is judged by the frame it answers.
    const Reply reply = phase_ == Phase::Recovery ? Reply::Link : awaited();
    if (reply == Reply::Link) {
        if (frames::IsLinkReply(recvBuf_)) accepted();
        else if (frames::IsLfReply(chunk)) refused();
        return;
    }
    if (reply == Reply::Block) {
        // A block with another address or a wrong sum counts as no answer.
        if (frames::IsBlockReplyFor(recvBuf_, frameAddr_)) {
            storeBlock();
            accepted();
        }
        return;
    }
    if (chunk.size() == 1 && chunk[0] == frames::kAck) accepted();
    else if (frames::IsLfReply(chunk)) refused();
}

void SetupSession::storeBlock() {
    const std::span<const uint8_t> data(recvBuf_.data() + 4, kBlockSize);
    if (!StoreBlock(st_.gInfoImage, st_.gFunBlock, frameAddr_, data)) return;
    blocksRead_.insert(frameAddr_);
    if (gCommType != 2) return;
    // The pre-read of a write: what the write needs of the radio.
    auto& p = st_.protect;
    const auto text = [&](InfoField f) {
        const auto& spec = InfoFieldOf(f);
        return TrimNullStr(ReadImageText(st_.gInfoImage, spec.addr, spec.len));
    };
    switch (frameAddr_) {
        case 0x1A10:
            st_.gRadioInfo.ModelCode = ImageModelText(st_.gInfoImage);
            st_.gRadioInfo.BandIndex = st_.gInfoImage.at(InfoFieldOf(InfoField::BandIndex).addr);
            break;
        case 0x1A40:
            p.OldPassword.assignWithNul(text(InfoField::ProgramPassword));
            p.HasRadioPassword = !TrimNullStr(p.OldPassword).empty();
            break;
        case 0x1B00:
            p.ProtectQuestion.assignWithNul(text(InfoField::ProtectQuestion));
            break;
        case 0x1B10:
            p.ProtectAnswer.assignWithNul(text(InfoField::ProtectAnswer));
            p.HasProtectAnswer = !TrimNullStr(p.ProtectAnswer).empty();
            break;
        default:
            break;
    }
}

// The transitions of the exchange (a reply is classified by the frame that
// was sent; the resend rules):
//   Answer   + accepted answer   -> Idle, the state's step runs
//   Answer   + refusal           -> the frame again (at most 3 re-sends)
//   Answer   + WaitTimer         -> Recovery: the link word (at most 3 re-sends)
//   Answer   + LinkTimer         -> the link word of the start again while
//                                   gLinkRetry lasts
//   Recovery + link answer       -> Answer: the state's frame again
//   Recovery + refusal           -> the link word again (at most 3 re-sends)
//   Recovery + LinkTimer         -> "Communication Error!"
// Past the re-sends, "Communication Error!".
void SetupSession::accepted() {
    stopTimers();
    if (phase_ == Phase::Recovery) {
        // The radio is there again: the frame that went unanswered once more.
        phase_ = Phase::Answer;
        transmit(frame_);
        return;
    }
    phase_ = Phase::Idle;  // no input is taken while a step runs its questions
    step();
}

void SetupSession::refused() {
    stopTimers();
    if (resends_ >= kFrameRetries) {
        commError();
        return;
    }
    ++resends_;
    transmit(phase_ == Phase::Recovery ? frames::SetupLinkCmd() : frame_);
}

void SetupSession::WaitTimer_Timer() {
    waitTimer_.stop();
    if (gCommType == 0) return;
    if (resends_ >= kFrameRetries) {
        commError();
        return;
    }
    ++resends_;
    phase_ = Phase::Recovery;
    transmit(frames::SetupLinkCmd());
}

void SetupSession::LinkTimer_Timer() {
    linkTimer_.stop();
    if (gCommType == 0) {
        link_.close();
        return;
    }
    if (phase_ == Phase::Answer && awaited() == Reply::Link && gLinkRetry > 0) {
        --gLinkRetry;
        transmit(frame_);
        return;
    }
    commError();
}

// ---- steps ----

void SetupSession::step() {
    if (gCommType == 1) readAction(gCommState);
    else if (gCommType == 2) writeAction(gWriteState);
}

void SetupSession::readAction(int16_t& s) {
    switch (s) {
        case 1:
            s = 3;
            SendNextReadBlock(s);
            break;
        case 3:
            if (IsModelOK(st_.gInfoImage)) {
                s = 4;
                SendNextReadBlock(s);
            } else {
                s = 70;
                SendEndCommand();
            }
            break;
        case 4:
            SendNextReadBlock(s);
            break;
        case 70:
            ShowModelError();
            break;
        default:
            ReadComplete();
            break;
    }
}

void SetupSession::writeAction(int16_t& s) {
    switch (s) {
        case 1: s = 3; SendReadBlock(0x1A10); break;
        case 3: s = 31; SendReadBlock(0x1A40); break;
        case 31: s = 32; SendReadBlock(0x1B00); break;
        case 32: s = 33; SendReadBlock(0x1B10); break;
        case 33:
        case 34:
            // The blocks of the fields the window still shows its start values
            // for (state 34), then the identity block.
            if (nextKept_ < keptBlocks_.size()) {
                s = 34;
                SendReadBlock(keptBlocks_[nextKept_++]);
            } else {
                s = 4;
                SendReadBlock(kFunBlockAddr);
            }
            break;
        case 4:
            if (IsModelOK(st_.gInfoImage)) {
                prepareWrite();
            } else {
                s = 70;
                SendEndCommand();
            }
            break;
        case 5: SendNextInfoBlock(s); break;
        case 70: ShowModelError(); break;
        default: WriteComplete(); break;
    }
}

void SetupSession::prepareWrite() {
    // Nothing goes to the radio that was not read from it in this operation.
    std::vector<int> needed(std::begin(kPreReadBlocks), std::end(kPreReadBlocks));
    needed.insert(needed.end(), keptBlocks_.begin(), keptBlocks_.end());
    for (int addr : needed) {
        if (!blocksRead_.count(addr)) {
            commError();
            return;
        }
    }
    gWriteState = 5;
    const InfoImage radio = st_.gInfoImage;  // as read from the radio in this write
    host_.getDataByShow();
    TakeUntouchedTexts(st_.texts, radio, st_.gRadioInfo, st_.protect);
    EncodeDealerInfo(st_.gRadioInfo, st_.gInfoImage, st_.gFunBlock);
    link_.close();  // nothing is received while the protect dialogs are open
    auto ui = protectUi();
    const bool newProtect = RunProtectStep(st_.protect, st_.gRadioInfo, st_.gInfoImage, ui);
    // What the write does not change goes back byte for byte.
    KeepUnchangedBytes(st_.texts, radio, st_.gRadioInfo, st_.protect, newProtect, st_.gInfoImage);
    if (gCommType != 2) return;  // the window was closed meanwhile
    // The port the operation started on, whatever the port list chose meanwhile.
    if (!link_.open(PortSettings{port_, 0, 1})) {
        gCommType = 0;
        finish();
        prompter_.ask(msg::kCannotOpenPort, PromptButtons::OK, PromptIcon::Critical, kTitle);
        return;
    }
    link_.discardBuffers();
    SendWriteBlock(kFunBlockAddr);
}

void SetupSession::finish() { running_ = false; }

void SetupSession::ReadComplete() {
    finish();
    gCommType = 0;
    stopTimers();
    gInfoAddr = kFirstStep;
    link_.close();
    ParseInfoImage(st_.gInfoImage, st_.gRadioInfo, st_.protect);
    BoxesShowImage(st_.texts, st_.gInfoImage);  // every box now shows the radio's bytes
    host_.showByData();
    prompter_.ask(msg::kReadComplete, PromptButtons::OK, PromptIcon::None, kTitle);
}

void SetupSession::WriteComplete() {
    finish();
    gCommType = 0;
    gInfoAddr = kFirstStep;
    link_.close();
    RaiseSerialNo(st_.gRadioInfo.SerialNo);
    BoxesShowImage(st_.texts, st_.gInfoImage);  // every box now shows what the radio holds
    host_.showByData();
    prompter_.ask(msg::kWriteComplete, PromptButtons::OK, PromptIcon::None, kTitle);
}

void SetupSession::ShowModelError() {
    finish();
    link_.close();
    prompter_.ask(msg::kModelTypeError(st_.gLanguage), PromptButtons::OK, PromptIcon::None, kTitle);
}

void SetupSession::commError() {
    finish();
    stopTimers();
    phase_ = Phase::Idle;
    link_.close();
    const bool running = gCommType == 1 || gCommType == 2;
    gCommType = 0;
    if (running) prompter_.ask(msg::kCommError, PromptButtons::OK, PromptIcon::None, kTitle);
}

}  // namespace tmk::setuptool
