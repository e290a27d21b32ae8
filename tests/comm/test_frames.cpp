/*
 * Pins down the serial protocol's frames byte by byte: the requests sent, the reply length each
 * one expects, how a reply is classified, and how the password inside a frame is compared with
 * typed text. Classification depends on the session's state as well as on the bytes, so the tests
 * pair each reply with a ReplyContext. Table cases fix the exact outcomes, and a random run then
 * looks for inputs that break the classifier or its promises about accepted blocks.
 */
#include <gtest/gtest.h>

#include <random>

#include "comm/frames.h"
#include "comm/password.h"

namespace tmk::frames {
namespace {

// The payload follows a four-byte header of 0x57, address high, address low and length, so the
// result is len + 4 bytes long.
Bytes Frame(uint16_t addr, int len, uint8_t fill = 0) {
    return DataFrame(addr, Bytes(static_cast<std::size_t>(len), fill));
}

TEST(Frames, RequestsAreByteExact) {
    EXPECT_EQ(ProgramCmd(), (Bytes{0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D}));
    EXPECT_EQ(ReadRequest(0x0A40, 64), (Bytes{0x52, 0x0A, 0x40, 0x40}));
    const Bytes w = Frame(0x19E0, 16, 0xAA);
    EXPECT_EQ(Bytes(w.begin(), w.begin() + 4), (Bytes{0x57, 0x19, 0xE0, 0x10}));
    EXPECT_EQ(w.size(), 20u);
    EXPECT_EQ(EndCmd(), Bytes{0x45});
    EXPECT_EQ(IdentRequest(), Bytes{0x02});
    EXPECT_EQ(ExpectedReplyLength(ProgramCmd()), 1);
    EXPECT_EQ(ExpectedReplyLength(IdentRequest()), 14);
    // A read is answered with header plus data, 64 + 4 = 68, while a write gets a single byte
    // back.
    EXPECT_EQ(ExpectedReplyLength(ReadRequest(0, 64)), 68);
    EXPECT_EQ(ExpectedReplyLength(ReadRequest(0x1A40, 16)), 20);
    EXPECT_EQ(ExpectedReplyLength(w), 1);
}

TEST(Frames, ClassifierFollowsTheHandlersOrder) {
    // The fourth and fifth values are the block address and length. An address of minus one block
    // length stands for the state before the first block.
    const ReplyContext read4{1, 4, 0, 0x0040, 64, false};
    const ReplyContext readPw{1, 32, 0, -64, 64, false};
    const ReplyContext writePw{2, 0, 32, -16, 16, false};
    const ReplyContext info4{3, 4, 0, 0x1A40, 16, false};
    const ReplyContext readTest{1, 4, 0, -64, 64, true};
    const ReplyContext writeTest{2, 0, 4, -16, 16, true};
    Bytes ident(14, 0x20);
    ident[0] = 0x50;
    // Same length as an identity reply, but the first byte is 0x06 instead of 0x50, so length
    // alone must not decide.
    Bytes ackThenIdent(14, 0x50);
    ackThenIdent[0] = 0x06;
    struct Case { const char* what; Bytes bytes; ReplyContext ctx; ReplyKind kind; };
    const Bytes full = Frame(0x0040, 64);
    const Bytes truncated(full.begin(), full.end() - 1);
    // The same address gives different kinds by context: 0x1A40 is a password before the first
    // block and plain data in an information read. The last row guards against 16-bit wrapping,
    // since -64 would become 0xFFC0 and match the frame.
    const Case cases[] = {
        {"ack", {0x06}, read4, ReplyKind::Ack},
        {"two acks", {0x06, 0x06}, read4, ReplyKind::None},
        {"nak", {0x15}, read4, ReplyKind::None},
        {"ident", ident, read4, ReplyKind::Ident},
        {"ack before ident", ackThenIdent, read4, ReplyKind::None},
        {"block", Frame(0x0040, 64), read4, ReplyKind::Block},
        {"other address", Frame(0x0080, 64), read4, ReplyKind::None},
        {"other length byte", Frame(0x0040, 16), read4, ReplyKind::None},
        {"truncated", truncated, read4, ReplyKind::None},
        {"password read", Frame(0x1A40, 64), readPw, ReplyKind::PassWord},
        {"password write", Frame(0x1A40, 16), writePw, ReplyKind::PassWord},
        {"0x1A40 in an information read is a block", Frame(0x1A40, 16), info4, ReplyKind::Block},
        {"test data read", Frame(0x1C10, 64), readTest, ReplyKind::TestData},
        {"test data write step", Frame(0x1C10, 16), writeTest, ReplyKind::TestData},
        {"test data outside factory mode", Frame(0x1C10, 64), ReplyContext{1, 4, 0, -64, 64, false}, ReplyKind::None},
        {"test data after the first block", Frame(0x1C10, 64), ReplyContext{1, 4, 0, 0, 64, true}, ReplyKind::None},
        {"test data in an information read", Frame(0x1C10, 16), ReplyContext{3, 4, 0, 0x1A00, 16, true}, ReplyKind::None},
        {"before the first block", Frame(0xFFC0, 64), readPw, ReplyKind::None},
    };
    for (const Case& c : cases) EXPECT_EQ(ClassifyReply(c.bytes, c.ctx), c.kind) << c.what;
}

TEST(Frames, ArbitraryBytesNeverFaultTheClassifier) {
    // The fixed seed repeats the same inputs on each run, so a failure can be reproduced.
    std::mt19937 rng(42);
    std::uniform_int_distribution<int> byte(0, 255), len(0, 80), step(0, 70), type(0, 4);
    const uint8_t firsts[] = {0x06, 0x50, 0x57, 0x52};
    for (int run = 0; run < 20000; ++run) {
        Bytes b(static_cast<std::size_t>(len(rng)));
        for (auto& x : b) x = static_cast<uint8_t>(byte(rng));
        if (!b.empty() && run % 2) b[0] = firsts[run % 4];
        // Makes the length byte agree with the real size, for example 16 in a 20-byte buffer, so
        // that some inputs get past a length check.
        if (b.size() >= 4 && run % 3 == 0) b[3] = static_cast<uint8_t>(b.size() - 4);
        // Types 0 and 4 lie outside the values used in the table above, and addresses start at
        // -128, so odd states are covered too.
        const ReplyContext ctx{type(rng), step(rng), step(rng), byte(rng) * 64 - 128, byte(rng) % 2 ? 64 : 16,
                               run % 5 == 0};
        const ReplyKind k = ClassifyReply(b, ctx);
        if (k == ReplyKind::Block) {
            EXPECT_EQ(b.size(), static_cast<std::size_t>(ctx.blockLen) + 4);
            EXPECT_EQ(FrameAddress(b), ctx.blockAddr);
        }
        // Only a normal return matters here; the bytes are random, so no particular answer can be
        // expected.
        if (k == ReplyKind::PassWord) (void)CheckPassWord(b, "abcd");
    }
}

TEST(PassWord, RadioPasswordAgainstTyped) {
    auto frame = [](std::initializer_list<uint8_t> pw, int len = 16) {
        Bytes f = Frame(0x1A40, len);
        // Offset 16 is the header plus 12 data bytes. With a 16-byte payload the four password
        // characters end exactly at the end of the frame, so a longer list would overrun it.
        std::copy(pw.begin(), pw.end(), f.begin() + 16);
        return f;
    };
    struct Case { Bytes frame; const char* typed; bool pass; };
    // A first byte of 0xFF or 0x00 means no password, and whatever was typed passes. A later 0xFF
    // ends the password, trailing spaces don't count, and case matters.
    const Case cases[] = {
        {frame({0xFF, 'a', 'b', 'c'}), "", true},
        {frame({0x00, 'a', 'b', 'c'}), "zz", true},
        {frame({'A', 'b', 0xFF, 'd'}), "Ab", true},
        {frame({'A', 'b', 0xFF, 'd'}), "Abd", false},
        {frame({'A', 'b', 'c', 'd'}), "Abcd", true},
        {frame({'A', 'b', 'c', 'd'}), "abcd", false},
        {frame({'A', 'b', 'c', 'd'}), "", false},
        {frame({'1', '2', ' ', ' '}), "12", true},
        {frame({'9', '8', '7', '6'}, 64), "9876", true},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckPassWord(c.frame, c.typed), c.pass) << c.typed;
}

}  // namespace
}  // namespace tmk::frames
