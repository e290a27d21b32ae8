// The setup tool's frames byte by byte and the tests that recognise answers.
#include <gtest/gtest.h>

#include "setuptool/setup_frames.h"

using namespace tmk::setuptool::frames;

// Pins the byte layout of the frames sent and the reply length awaited for each. A read request is
// 0x52, the address with its high byte first, then the length. Its answer is awaited up to 22
// bytes: 4 of header, 16 of data, the sum and a closing 0x06. The other frames wait for a single
// byte.
TEST(SetupFrames, FramesByteByByte) {
    EXPECT_EQ(SetupLinkCmd(), (Bytes{0x46, 0x41, 0x4C, 0x54, 0x4F, 0x52, 0x59}));
    EXPECT_EQ(EndWord(), (Bytes{0x45, 0x4E, 0x44}));
    EXPECT_EQ(ReadRequest(0x0A50, 16), (Bytes{0x52, 0x0A, 0x50, 0x10}));
    EXPECT_EQ(ReceiveThreshold(ReadRequest(0x1A10, 16)), 22);
    EXPECT_EQ(ReceiveThreshold(SetupLinkCmd()), 1);
    EXPECT_EQ(ReceiveThreshold(EndWord()), 1);
    const uint8_t zeros[16] = {};
    Bytes expected{0x57, 0x1A, 0x10, 0x10};
    expected.insert(expected.end(), 16, 0x00);
    // The sum leaves out the leading 0x57: 0x1A + 0x10 + 0x10 = 0x3A, the zero data adding
    // nothing.
    expected.push_back(0x3A);
    expected.push_back(0x06);
    EXPECT_EQ(SumDataFrame(0x1A10, zeros), expected);
    EXPECT_EQ(ReceiveThreshold(expected), 1);
    uint8_t data[16];
    for (int i = 0; i < 16; ++i) data[i] = static_cast<uint8_t>(0xF0 + i);
    const Bytes f = SumDataFrame(0x1B10, data);
    // Here the total is 0xFB3, past one byte, so the frame must carry just the low byte 0xB3.
    unsigned sum = 0x1B + 0x10 + 0x10;
    for (uint8_t b : data) sum += b;
    EXPECT_EQ(f[20], sum & 0xFF);
    EXPECT_TRUE(IsBlockReplyFor(f, 0x1B10));
}

// The link reply is matched at the end of what has arrived, so noise before it is tolerated and a
// byte after it is not. The one-byte reply must stand alone.
TEST(SetupFrames, Recognisers) {
    EXPECT_TRUE(IsLinkReply(Bytes{'R', 'N', 0x06}));
    EXPECT_TRUE(IsLinkReply(Bytes{0x00, 0xFF, 'R', 'N', 0x06}));
    EXPECT_FALSE(IsLinkReply(Bytes{'N', 0x06}));
    EXPECT_FALSE(IsLinkReply(Bytes{'R', 'n', 0x06}));
    EXPECT_FALSE(IsLinkReply(Bytes{'R', 'N', 0x06, 0x00}));
    EXPECT_TRUE(IsLfReply(Bytes{0x0A}));
    EXPECT_FALSE(IsLfReply(Bytes{0x0A, 0x0A}));

    const uint8_t data[16] = {1, 2, 3};
    Bytes reply = SumDataFrame(0x1A40, data);
    EXPECT_TRUE(IsInfoBlockReply(reply));
    EXPECT_TRUE(IsBlockReplyFor(reply, 0x1A40));
    EXPECT_FALSE(IsBlockReplyFor(reply, 0x1A50));  // another block than requested
    // IsInfoBlockReply looks at the shape alone and still accepts a wrong sum; IsBlockReplyFor
    // also checks the sum and the address.
    Bytes badSum = reply;
    badSum[20] ^= 1;
    EXPECT_TRUE(IsInfoBlockReply(badSum));
    EXPECT_FALSE(IsBlockReplyFor(badSum, 0x1A40));
    Bytes split(reply.begin(), reply.begin() + 21);
    EXPECT_FALSE(IsInfoBlockReply(split));
    Bytes longer = reply;
    longer.push_back(0x06);
    EXPECT_FALSE(IsInfoBlockReply(longer));
    Bytes noAck = reply;
    noAck.back() = 0x00;
    EXPECT_FALSE(IsInfoBlockReply(noAck));
}
