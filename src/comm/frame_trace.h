#pragma once
// The trace of a session's frames, for diagnosis: it never sees the
// programming password.
#include "comm/frames.h"

namespace tmk {

// Sees every frame sent and every reply taken, with the programming password
// already blanked out.
class FrameTrace {
public:
    virtual ~FrameTrace() = default;
    virtual void frame(bool sent, const frames::Bytes& bytes) = 0;
};

// The frame with the bytes of radio memory 0x1A4C-0x1A4F that it carries (a
// password reply, a data block of the information area) replaced by 0x2A ("*").
frames::Bytes RedactPassWord(const frames::Bytes& frame);

}  // namespace tmk
