#pragma once
// The radio as the programming cable sees it: a 7,168-byte memory plus the
// 16 test-data bytes, answering every frame of the programming protocol, with
// switches that make it misbehave. No I/O here: bytes go in, replies come out
// with the delay after which they are to be sent. It speaks both the editor's
// protocol (link word "PROGRAM") and the setup tool's (link word "FALTORY",
// 22-byte data frames with a sum byte, end word "END"). The pseudo-terminal tool and
// the engine's tests both drive it.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tmk::sim {

using Bytes = std::vector<uint8_t>;

struct Faults {
    // Frame numbers count the PC's frames from 1 (the first link word is 1).
    // 0 switches a fault off; -1 applies it to every frame.
    int silentAt = 0;      // no reply
    int silentUntil = 0;   // silent from silentAt up to this frame as well
    bool linkOnly = false; // only the link words are answered, however often they come
    int lateAt = 0;        // reply after lateMs
    int lateMs = 400;
    int wrongAddrAt = 0;   // a data reply names the next block's address
    int wrongLenAt = 0;    // a data reply carries another length byte
    int garbageAt = 0;     // the reply's bytes replaced by noise of the same length
    int extraAt = 0;       // three more bytes after the reply
    int closeAt = 0;       // the line goes dead after this frame (the tool closes it)
    int stallAt = 0;       // after answering this frame the radio takes nothing more from the line
    int xoffAt = 0;        // XOFF (0x13) after the reply to this frame: a line with XON/XOFF holds the PC's output
    int xonMs = 0;         // XON (0x11) this long after that XOFF (0: never)
    int chunk = 0;         // replies split into pieces of this many bytes (0: whole)
    int chunkGapMs = 2;    // pause between the pieces
    bool noEndAck = false; // the end command is not acknowledged
    int refuseAt = 0;      // a setup-tool data frame or end word answered with 0x0A
    int badSumAt = 0;      // a setup-tool block reply with a wrong sum byte
};

// What the radio identifies itself as. It lives in the identity block of its
// memory (0x0A50-0x0A5F), whose first 14 bytes are the identification reply
// byte for byte: "P", the model code, the band index, 0x01, the firmware
// version, 0x20 0x26. A write of that block changes what the radio reports
// from then on.
struct Identity {
    std::string model = "RN572";  // 5 characters
    uint8_t band = 4;
    std::string version = "V300"; // 4 characters
};

struct Piece {
    Bytes bytes;
    int delayMs = 0;  // after the request's last byte (pieces of one reply add up)
};

class SimRadio {
public:
    static constexpr int kMemorySize = 0x1C00;
    static constexpr int kIdentityAddr = 0x0A50;
    static constexpr int kIdentitySize = 14;  // the part that is the identification reply

    SimRadio();

    std::array<uint8_t, kMemorySize> memory{};
    std::array<uint8_t, 16> testData{};
    Faults faults;

    // The identity as the identity block holds it now (model code and
    // version cut at the first 0x00).
    Identity identity() const;
    // Writes the whole identification part of the identity block.
    void setIdentity(const Identity& id);

    // Sets the password bytes at 0x1A4C-0x1A4F (up to 4 characters, 0xFF after).
    void setPassWord(const std::string& password);
    // Writes a text into memory at addr over len bytes, 0x00 after it.
    void putText(int addr, int len, const std::string& text);

    // Takes bytes from the line; returns the pieces of the replies they caused.
    std::vector<Piece> feed(const uint8_t* data, std::size_t size);

    int framesReceived() const { return frames_; }
    bool dead() const { return dead_; }          // closeAt reached
    bool stalled() const { return stalled_; }    // stallAt reached: nothing more is read
    int sessionsEnded() const { return ended_; }  // end commands received
    // Addresses and lengths of the block requests and writes, in order.
    struct Access { char kind; int addr; int len; };
    const std::vector<Access>& accesses() const { return accesses_; }
    void clearAccesses() { accesses_.clear(); }

private:
    void reply(std::vector<Piece>& out, Bytes bytes, bool dataReply);
    void frameDone(std::vector<Piece>& out);
    bool at(int which) const { return which == -1 || (which > 0 && which == frames_); }
    bool silent() const {
        return (faults.linkOnly && !linkWord_) || at(faults.silentAt) || (faults.silentAt > 0 && frames_ >= faults.silentAt && frames_ <= faults.silentUntil);
    }

    void feedSetup(std::vector<Piece>& out);
    // The link word has been received whole (pending_ emptied); false while
    // it is incomplete or when the bytes are not the word (pending_ emptied).
    bool linkWordDone(std::span<const uint8_t> word);

    Bytes pending_;
    bool programming_ = false;
    bool setup_ = false;  // linked by the setup tool's link word
    bool linkWord_ = false;  // the frame being answered is a link word
    int frames_ = 0;
    int ended_ = 0;
    bool dead_ = false;
    bool stalled_ = false;
    uint32_t noise_ = 12345;
    std::vector<Access> accesses_;
};

}  // namespace tmk::sim
