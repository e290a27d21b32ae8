#pragma once
// What a radio session asks of the windows around it. The main window (or a
// tool without windows) implements it; the engine calls it from inside the
// receive and timer handlers, as the original did from its serial control.
#include <string>

#include "data/radio_data.h"

namespace tmk {

class SessionHost {
public:
    virtual ~SessionHost() = default;

    // Full read or write (commType 1 or 2): load the progress window and show
    // it modally. Its load calls RadioSession::StartLinkFromProgress(); when
    // that answers false it calls RadioSession::EndFailedStart(). Returns when
    // the session has unloaded the window (a host without a window returns at
    // once and lets its event loop run the session).
    virtual void runProgressWindow(int commType) = 0;
    // The progress bar to `percent` and its text to "<percent>%", when the
    // window is visible.
    virtual void showProgress(int percent) = 0;
    // A retry: bar 0 and "0%".
    virtual void resetProgress() = 0;
    // The session has ended: the progress window closes (its modal show returns).
    virtual void unloadProgressWindow() = 0;

    // The password window, modally; on OK it stores the typed text (trailing
    // blanks removed) into `password`, on Cancel it leaves it unchanged.
    virtual void enterPassword(std::string& password) = 0;

    // Closes every child window of the main window (before a read starts,
    // and again before a successful read replaces the data).
    virtual void closeAllChildWindows() = 0;
    // A successful read has replaced the working record and the document:
    // rebuild the main window's caption, captions and tree, open the channel
    // grid and cascade the child windows.
    virtual void readApplied() = 0;
    // A successful information read: show the radio information window
    // modally; returns when the user has closed it.
    virtual void showRadioInfo(const RadioInfoRec& info) = 0;
};

}  // namespace tmk
