/*
 * Builds the frames sent to the radio and recognises its answers. No state is held here. The
 * session sets its receive threshold from the frame it sends, then tests the collected bytes for
 * the answer that frame calls for.
 */
#include "setuptool/setup_frames.h"

namespace tmk::setuptool::frames {

Bytes SetupLinkCmd() { return {'F', 'A', 'L', 'T', 'O', 'R', 'Y'}; }

Bytes ReadRequest(int addr, int len) {
    return {kReadLetter, static_cast<uint8_t>((addr >> 8) & 0xFF), static_cast<uint8_t>(addr & 0xFF),
            static_cast<uint8_t>(len & 0xFF)};
}

Bytes SumDataFrame(int addr, ByteView data) {
    Bytes f(kSumFrameSize, 0);
    f[0] = kDataLetter;
    f[1] = static_cast<uint8_t>((addr >> 8) & 0xFF);
    f[2] = static_cast<uint8_t>(addr & 0xFF);
    f[3] = kBlockLen;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kBlockLen) && i < data.size(); ++i) f[4 + i] = data[i];
    PutFrameSum(f, 1);
    f[21] = kAck;
    return f;
}

Bytes EndWord() { return {'E', 'N', 'D'}; }

void PutFrameSum(Bytes& frame, int first) {
    if (frame.size() < 3) return;
    unsigned sum = 0;
    // A first of 1 leaves the letter out: in a 22-byte frame bytes 1 to 19 are added.
    for (std::size_t i = static_cast<std::size_t>(first); i + 2 < frame.size(); ++i) sum += frame[i];
    frame[frame.size() - 2] = static_cast<uint8_t>(sum & 0xFF);
}

int ReceiveThreshold(ByteView sent) {
    // A request for 16 bytes waits for 22: 4 header bytes, the data, the sum and the closing 0x06.
    if (sent.size() == 4 && sent[0] == kReadLetter) return sent[3] + 6;
    return 1;
}

bool IsLinkReply(ByteView buf) {
    const std::size_t n = buf.size();
    return n >= 3 && buf[n - 3] == 'R' && buf[n - 2] == 'N' && buf[n - 1] == kAck;
}

bool IsLfReply(ByteView chunk) { return chunk.size() == 1 && chunk[0] == kFail; }

bool IsInfoBlockReply(ByteView b) {
    return b.size() >= kSumFrameSize && b[0] == kDataLetter && b.size() == static_cast<std::size_t>(b[3]) + 6 &&
           b.back() == kAck;
}

int FrameAddress(ByteView f) { return f.size() >= 3 ? f[1] * 256 + f[2] : -1; }

bool IsBlockReplyFor(ByteView b, int addr) {
    if (!IsInfoBlockReply(b) || b[3] != kBlockLen || FrameAddress(b) != addr) return false;
    // The sum is worked out again on a copy. A length byte of 16 has already fixed the size at 22,
    // so index 20 exists.
    Bytes copy(b.begin(), b.end());
    PutFrameSum(copy, 1);
    return copy[20] == b[20];
}

}  // namespace tmk::setuptool::frames
