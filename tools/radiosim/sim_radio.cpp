/*
 * Turns bytes from the line into the replies they cause, cut into timed pieces. feed() gathers
 * bytes in pending_ until a frame is whole, raises frames_, reads or changes memory and hands the
 * answer to reply(), which applies the faults that alter an answer; frameDone() then applies those
 * that follow one. The count has to go up before reply() runs, because at() compares the fault
 * numbers with frames_. The link words select the protocol, and feedSetup() takes over the bytes
 * once setup_ is set.
 */
#include "sim_radio.h"

#include <algorithm>
#include <cstring>

namespace tmk::sim {
namespace {

constexpr uint8_t kAck = 0x06;
constexpr uint8_t kProgram[] = {'P', 'R', 'O', 'G', 'R', 'A', 'M'};
constexpr uint8_t kFaltory[] = {'F', 'A', 'L', 'T', 'O', 'R', 'Y'};
constexpr uint8_t kFail = 0x0A;
constexpr uint8_t kXon = 0x11;
constexpr uint8_t kXoff = 0x13;
constexpr int kSetupFrame = 22;
constexpr int kTestDataAddr = 0x1C10;
constexpr int kPassWordAddr = 0x1A4C;
// Places in the identity block (and in the identification reply).
constexpr int kIdentModel = 1;
constexpr int kIdentBand = 6;
constexpr int kIdentVersion = 8;

}  // namespace

SimRadio::SimRadio() {
    // Adding i >> 8 keeps the pattern from repeating every 256 bytes: address 0x0000 holds 0x00,
    // 0x0100 holds 0x01. The fill comes first because the two calls below write over parts of it.
    for (int i = 0; i < kMemorySize; ++i) memory[i] = static_cast<uint8_t>((i * 7 + (i >> 8)) & 0xFF);
    setPassWord("");
    setIdentity({});
}

Identity SimRadio::identity() const {
    auto text = [this](int offset, int len) {
        std::string s;
        for (int i = 0; i < len && memory[kIdentityAddr + offset + i] != 0; ++i)
            s += static_cast<char>(memory[kIdentityAddr + offset + i]);
        return s;
    };
    return {text(kIdentModel, 5), memory[kIdentityAddr + kIdentBand], text(kIdentVersion, 4)};
}

void SimRadio::setIdentity(const Identity& id) {
    uint8_t* block = &memory[kIdentityAddr];
    // A short text is filled up with 0x00 and a long one cut, so the fields keep their places:
    // "AB" as the model is stored as 'A' 'B' 0 0 0, and identity() reads "AB" back.
    auto put = [block](int offset, int len, const std::string& text) {
        for (int i = 0; i < len; ++i)
            block[offset + i] = i < static_cast<int>(text.size()) ? static_cast<uint8_t>(text[i]) : 0;
    };
    block[0] = 'P';
    put(kIdentModel, 5, id.model);
    block[kIdentBand] = id.band;
    block[7] = 0x01;
    put(kIdentVersion, 4, id.version);
    block[12] = 0x20;
    block[13] = 0x26;
}

void SimRadio::setPassWord(const std::string& password) {
    for (int i = 0; i < 4; ++i)
        memory[kPassWordAddr + i] = i < static_cast<int>(password.size()) ? static_cast<uint8_t>(password[i]) : 0xFF;
}

// Called after each byte added to pending_, so comparing the newest byte is enough: the earlier
// ones matched in earlier calls. pending_ must hold at least one byte.
bool SimRadio::linkWordDone(std::span<const uint8_t> word) {
    const std::size_t n = pending_.size();
    if (n > word.size() || pending_[n - 1] != word[n - 1]) {
        pending_.clear();  // not the word after all
        return false;
    }
    if (n < word.size()) return false;
    pending_.clear();
    return true;
}

void SimRadio::putText(int addr, int len, const std::string& text) {
    for (int i = 0; i < len; ++i)
        memory[addr + i] = i < static_cast<int>(text.size()) ? static_cast<uint8_t>(text[i]) : 0x00;
}

void SimRadio::reply(std::vector<Piece>& out, Bytes bytes, bool dataReply) {
    if (silent()) return;
    // A data reply starts 'W', address high, address low, length, hence the indexes 2 and 3. The
    // addition carries nothing into the high byte: 0x0AF0 becomes 0x0A00. In a setup-tool reply
    // the sum byte was computed before this change and no longer fits.
    if (dataReply && at(faults.wrongAddrAt)) bytes[2] = static_cast<uint8_t>(bytes[2] + 0x10);
    if (dataReply && at(faults.wrongLenAt)) bytes[3] = static_cast<uint8_t>(bytes[3] ^ 0x50);
    if (at(faults.garbageAt)) {
        for (auto& b : bytes) {
            noise_ = noise_ * 1103515245u + 12345u;
            // The set top bit keeps the noise within 0x80-0xFF, so it cannot contain an
            // acknowledge (0x06) or a 'W'. noise_ starts from a fixed value, which makes the noise
            // repeatable.
            b = static_cast<uint8_t>(0x80 | (noise_ >> 16));
        }
    }
    if (at(faults.extraAt)) bytes.insert(bytes.end(), {0x06, 0x57, 0x00});
    const int delay = at(faults.lateAt) ? faults.lateMs : 0;
    if (faults.chunk <= 0 || static_cast<int>(bytes.size()) <= faults.chunk) {
        out.push_back({std::move(bytes), delay});
        return;
    }
    // With chunk 8 a 20-byte reply leaves as 8, 8 and 4 bytes. The lateness goes on the first
    // piece alone because the delays of the pieces add up.
    for (std::size_t i = 0; i < bytes.size(); i += static_cast<std::size_t>(faults.chunk)) {
        const std::size_t n = std::min(bytes.size() - i, static_cast<std::size_t>(faults.chunk));
        out.push_back({Bytes(bytes.begin() + i, bytes.begin() + i + n), i == 0 ? delay : faults.chunkGapMs});
    }
}

void SimRadio::frameDone(std::vector<Piece>& out) {
    // The answer to this frame is already in out and still leaves; feed() tests both flags before
    // each byte, so the rest of the same call is ignored too.
    if (at(faults.closeAt)) dead_ = true;
    if (at(faults.stallAt)) stalled_ = true;
    if (at(faults.xoffAt)) {
        // Pushed straight into out, so XOFF is sent even after a frame that reply() left
        // unanswered.
        out.push_back({{kXoff}, 0});
        if (faults.xonMs > 0) out.push_back({{kXon}, faults.xonMs});
    }
}

std::vector<Piece> SimRadio::feed(const uint8_t* data, std::size_t size) {
    std::vector<Piece> out;
    for (std::size_t k = 0; k < size && !dead_ && !stalled_; ++k) {
        pending_.push_back(data[k]);
        const uint8_t first = pending_[0];
        // The setup tool's link word, in any mode.
        if (first == 'F') {
            if (!linkWordDone(kFaltory)) continue;
            ++frames_;
            setup_ = true;
            programming_ = false;
            // Set just around reply(), so that silent() lets this answer through when
            // faults.linkOnly is on.
            linkWord_ = true;
            reply(out, {'R', 'N', kAck}, false);
            linkWord_ = false;
            frameDone(out);
            continue;
        }
        if (setup_) {
            feedSetup(out);
            continue;
        }
        // The link word, in any mode.
        if (first == 'P') {
            if (!linkWordDone(kProgram)) continue;
            ++frames_;
            programming_ = true;
            linkWord_ = true;
            reply(out, {kAck}, false);
            linkWord_ = false;
            frameDone(out);
            continue;
        }
        if (!programming_) {
            pending_.clear();
            continue;
        }
        if (first == kAck || first == 0x02 || first == 'E') {
            pending_.clear();
            ++frames_;
            if (first == kAck) {
                reply(out, {kAck}, false);
            } else if (first == 0x02) {
                // The identification is what the identity block holds.
                reply(out, Bytes(memory.begin() + kIdentityAddr, memory.begin() + kIdentityAddr + kIdentitySize),
                      false);
            } else {
                ++ended_;
                programming_ = false;
                if (!faults.noEndAck) reply(out, {kAck}, false);
            }
            frameDone(out);
            continue;
        }
        if (first == 'R' || first == 'W') {
            if (pending_.size() < 4) continue;
            const int addr = (pending_[1] << 8) | pending_[2];
            const int len = pending_[3];
            if (first == 'W' && pending_.size() < static_cast<std::size_t>(4 + len)) continue;
            ++frames_;
            accesses_.push_back({static_cast<char>(first), addr, len});
            if (first == 'R') {
                Bytes r{'W', pending_[1], pending_[2], pending_[3]};
                for (int i = 0; i < len; ++i) {
                    const int a = addr + i;
                    uint8_t b = 0;
                    // The test data lies beyond kMemorySize (0x1C00), so it has its own array.
                    // Other addresses out there read as 0, and writes to them are dropped but
                    // still acknowledged.
                    if (a >= kTestDataAddr && a < kTestDataAddr + 16) b = testData[a - kTestDataAddr];
                    else if (a >= 0 && a < kMemorySize) b = memory[a];
                    r.push_back(b);
                }
                pending_.clear();
                reply(out, std::move(r), true);
            } else {
                for (int i = 0; i < len; ++i) {
                    const int a = addr + i;
                    if (a >= kTestDataAddr && a < kTestDataAddr + 16) testData[a - kTestDataAddr] = pending_[4 + i];
                    else if (a >= 0 && a < kMemorySize) memory[a] = pending_[4 + i];
                }
                pending_.clear();
                reply(out, {kAck}, false);
            }
            frameDone(out);
            continue;
        }
        pending_.clear();  // a byte the radio does not know
    }
    return out;
}

// One byte of the setup tool's protocol has been added to pending_.
void SimRadio::feedSetup(std::vector<Piece>& out) {
    const uint8_t first = pending_[0];
    if (first == 'E') {
        if (pending_.size() < 3) return;
        const bool end = pending_[1] == 'N' && pending_[2] == 'D';
        pending_.clear();
        if (!end) return;
        ++frames_;
        // A refused END leaves setup_ set and ended_ unchanged, so the session stays open and the
        // word can be sent again.
        if (at(faults.refuseAt)) {
            reply(out, {kFail}, false);
        } else {
            ++ended_;
            setup_ = false;
            if (!faults.noEndAck) reply(out, {kAck}, false);
        }
        frameDone(out);
        return;
    }
    if (first != 'R' && first != 'W') {
        pending_.clear();
        return;
    }
    // A write is 22 bytes long whatever its length byte says: 4 of header, 16 of data and 2 that
    // are not used here.
    if (pending_.size() < (first == 'R' ? 4u : static_cast<std::size_t>(kSetupFrame))) return;
    const int addr = (pending_[1] << 8) | pending_[2];
    // The cap keeps pending_[4 + i] inside the data part of a write frame, index 19 at the most.
    const int len = std::min<int>(pending_[3], 16);
    ++frames_;
    accesses_.push_back({static_cast<char>(first), addr, len});
    if (first == 'R') {
        Bytes r{'W', pending_[1], pending_[2], static_cast<uint8_t>(len)};
        for (int i = 0; i < len; ++i) r.push_back(addr + i < kMemorySize ? memory[addr + i] : 0);
        // The sum starts at index 1 and so leaves out the 'W'. Three bytes read at 0x0A50 with the
        // default identity, 'P' 'R' 'N', give 0x0A + 0x50 + 0x03 + 0x50 + 0x52 + 0x4E = 0x14D,
        // sent as 0x4D.
        unsigned sum = 0;
        for (std::size_t i = 1; i < r.size(); ++i) sum += r[i];
        r.push_back(static_cast<uint8_t>(sum & 0xFF));
        r.push_back(kAck);
        if (at(faults.badSumAt)) r[r.size() - 2] ^= 0x5A;
        pending_.clear();
        reply(out, std::move(r), true);
    } else {
        if (at(faults.refuseAt)) {
            pending_.clear();
            reply(out, {kFail}, false);
        } else {
            for (int i = 0; i < len; ++i)
                if (addr + i < kMemorySize) memory[addr + i] = pending_[4 + i];
            pending_.clear();
            reply(out, {kAck}, false);
        }
    }
    frameDone(out);
}

}  // namespace tmk::sim
