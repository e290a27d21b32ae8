#pragma once
// The steps of the Read from Radio and Write to Radio commands before the
// session runs: the child windows closed (read), the record checked (write),
// the port tested, the question asked, the image cleared or built, and the
// progress window opened. Plain C++; the session engine does the rest.
#include "comm/session.h"

namespace tmk {

// Ends a running session, closes every child window, tests the port, asks
// whether to read, clears the image and runs the progress window.
void ReadFromRadio(RadioSession& session);

// Ends a running session; refuses a table without channels or a damaged
// record with its message; tests the port, asks whether to write, builds the
// image from the working record (its model and band stored first) and runs
// the progress window. The open editors have committed before.
void WriteToRadio(RadioSession& session);

}  // namespace tmk
