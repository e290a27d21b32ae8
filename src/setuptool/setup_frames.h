#pragma once
// The frames of the setup tool's serial protocol and the tests that
// recognise the radio's answers. Addresses travel high byte first.
#include <cstdint>
#include <span>
#include <vector>

namespace tmk::setuptool::frames {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

constexpr uint8_t kAck = 0x06;   // AckByte
constexpr uint8_t kFail = 0x0A;  // FailByte
constexpr uint8_t kReadLetter = 0x52;
constexpr uint8_t kDataLetter = 0x57;
constexpr int kBlockLen = 0x10;
constexpr int kSumFrameSize = 22;
constexpr int kRecvBufSize = 101;

Bytes SetupLinkCmd();                         // "FALTORY"
Bytes ReadRequest(int addr, int len);         // "R", address, length
Bytes SumDataFrame(int addr, ByteView data);  // "W", address, 0x10, 16 bytes, sum, 0x06
Bytes EndWord();                              // "END"

// PutFrameSum: the bytes from `first` up to the third-last, modulo 256, into
// the second-last byte.
void PutFrameSum(Bytes& frame, int first);

// The receive threshold of a frame: length + 6 for a read request, else 1.
int ReceiveThreshold(ByteView sent);

// IsLinkReply: the buffer ends with "RN" and 0x06.
bool IsLinkReply(ByteView buf);
// IsLfReply: exactly one byte, 0x0A.
bool IsLfReply(ByteView chunk);
// IsInfoBlockReply: at least 22 bytes, "W" first, length = byte 3 + 6, 0x06 last.
bool IsInfoBlockReply(ByteView bytes);
// A block reply that answers the request for `addr`: recognised, with that
// address and a correct sum byte.
bool IsBlockReplyFor(ByteView bytes, int addr);
// The address of a frame (bytes 1 and 2).
int FrameAddress(ByteView frame);

}  // namespace tmk::setuptool::frames
