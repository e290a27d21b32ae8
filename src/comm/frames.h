#pragma once
// The frames of the programming cable and the tests that recognise a reply.
// There is no framing layer: a reply is known by its length, its first byte
// and, for a data frame, the echo of the requested address and length.
#include <cstdint>
#include <span>
#include <vector>

namespace tmk::frames {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

constexpr uint8_t kAck = 0x06;
constexpr uint8_t kIdentRequest = 0x02;
constexpr uint8_t kIdentLetter = 0x50;  // "P"
constexpr uint8_t kReadLetter = 0x52;   // "R"
constexpr uint8_t kDataLetter = 0x57;   // "W"
constexpr uint8_t kEndLetter = 0x45;    // "E"
constexpr int kIdentReplySize = 14;
constexpr int kHeaderSize = 4;          // letter, address high, address low, length
constexpr uint8_t kProgramWord[] = {'P', 'R', 'O', 'G', 'R', 'A', 'M'};

Bytes ProgramCmd();
Bytes AckByte();
Bytes IdentRequest();
Bytes EndCmd();
Bytes ReadRequest(uint16_t addr, uint8_t len);
Bytes DataFrame(uint16_t addr, ByteView data);

// The address carried by bytes 1-2 (high byte first) of a frame of >= 3 bytes.
int FrameAddress(ByteView frame);

// Where the session stands, as far as the reply tests need it.
struct ReplyContext {
    int commType = 0;   // 0 idle, 1 full read, 2 full write, 3 information read
    int commState = 0;  // step of a read or an information read
    int writeState = 0; // step of a write
    int blockAddr = 0;  // current block address (signed)
    int blockLen = 0;
    bool testMode = false;
};

bool IsAckReply(ByteView bytes);
bool IsIdentReply(ByteView bytes);
// A test-data frame counts only in factory mode, in the step that requested
// it (read step 4 / write step 4 before the first block).
bool IsTestDataReply(ByteView bytes, const ReplyContext& ctx);
bool IsPassWordReply(ByteView bytes, const ReplyContext& ctx);
bool IsBlockReply(ByteView bytes, const ReplyContext& ctx);

enum class ReplyKind { None, Ack, Ident, TestData, PassWord, Block };
// The first test that holds, in the receive handler's order.
ReplyKind ClassifyReply(ByteView bytes, const ReplyContext& ctx);

// Expected reply length for a frame the PC sends (the receive threshold).
int ExpectedReplyLength(ByteView sent);

}  // namespace tmk::frames
