/*
 * Builds the frames the PC sends and sorts the bytes that come back into reply kinds. Nothing is
 * stored here: ExpectedReplyLength gives the number of bytes to wait for after a frame, and
 * ClassifyReply judges those bytes against the ReplyContext its caller passes in. The same bytes
 * can therefore count as a reply at one step of a session and as None at another.
 */
#include "comm/frames.h"

#include <iterator>

#include "comm/image_map.h"

namespace tmk::frames {

Bytes ProgramCmd() { return Bytes(std::begin(kProgramWord), std::end(kProgramWord)); }
Bytes AckByte() { return {kAck}; }
Bytes IdentRequest() { return {kIdentRequest}; }
Bytes EndCmd() { return {kEndLetter}; }

Bytes ReadRequest(uint16_t addr, uint8_t len) {
    return {kReadLetter, static_cast<uint8_t>(addr >> 8), static_cast<uint8_t>(addr & 0xFF), len};
}

// The length byte takes only the low 8 bits of the size, so `data` must not exceed 255 bytes.
Bytes DataFrame(uint16_t addr, ByteView data) {
    Bytes f{kDataLetter, static_cast<uint8_t>(addr >> 8), static_cast<uint8_t>(addr & 0xFF),
            static_cast<uint8_t>(data.size())};
    f.insert(f.end(), data.begin(), data.end());
    return f;
}

int FrameAddress(ByteView frame) { return (frame[1] << 8) | frame[2]; }

namespace {

// A data frame of `min` bytes or more whose size matches its own length byte.
bool IsDataFrameAt(ByteView b, std::size_t min, int addr) {
    // The size test stands first because FrameAddress and b[3] index the bytes unchecked.
    return b.size() >= min && b[0] == kDataLetter && FrameAddress(b) == addr &&
           b.size() == static_cast<std::size_t>(b[3]) + kHeaderSize;
}

}  // namespace

bool IsAckReply(ByteView b) { return b.size() == 1 && b[0] == kAck; }

bool IsIdentReply(ByteView b) { return b.size() == kIdentReplySize && b[0] == kIdentLetter; }

bool IsTestDataReply(ByteView b, const ReplyContext& c) {
    // A blockAddr of -blockLen, such as -16 with length 16, is one block before address 0.
    if (!c.testMode || c.blockAddr != -c.blockLen) return false;
    const bool atStep = (c.commType == 1 && c.commState == 4) || (c.commType == 2 && c.writeState == 4);
    return atStep && IsDataFrameAt(b, 20, image::kTestDataAddr);
}

bool IsPassWordReply(ByteView b, const ReplyContext& c) {
    const bool atStep = (c.commType == 1 && c.commState == 32) || (c.commType == 2 && c.writeState == 32);
    return atStep && IsDataFrameAt(b, 20, image::kPassWordBlock);
}

bool IsBlockReply(ByteView b, const ReplyContext& c) {
    return b.size() >= kHeaderSize && b[0] == kDataLetter && FrameAddress(b) == c.blockAddr &&
           b[3] == c.blockLen && b.size() == static_cast<std::size_t>(c.blockLen) + kHeaderSize;
}

ReplyKind ClassifyReply(ByteView b, const ReplyContext& c) {
    if (IsAckReply(b)) return ReplyKind::Ack;
    if (IsIdentReply(b)) return ReplyKind::Ident;
    if (IsTestDataReply(b, c)) return ReplyKind::TestData;
    // Goes before the block test, since at step 32 a frame for 0x1A40 could pass both.
    if (IsPassWordReply(b, c)) return ReplyKind::PassWord;
    if (IsBlockReply(b, c)) return ReplyKind::Block;
    return ReplyKind::None;
}

int ExpectedReplyLength(ByteView sent) {
    if (sent.size() == 1 && sent[0] == kIdentRequest) return kIdentReplySize;
    // A request for 16 bytes expects 20 back.
    if (sent.size() == kHeaderSize && sent[0] == kReadLetter) return sent[3] + kHeaderSize;
    return 1;
}

}  // namespace tmk::frames
