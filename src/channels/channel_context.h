#pragma once
// What the channel rules work on: the document, the language of their
// messages, the message boxes, and the open windows they refresh.
#include "data/document.h"
#include "platform/prompter.h"
#include "lang/lang_text.h"

namespace tmk {

// The public operations of the open windows that the channel rules call
// after a change. Each does nothing while its window is not open; the
// windows implement them, and must not call back into SetChData from them.
class ChannelViews {
public:
    virtual ~ChannelViews() = default;
    // Channel grid: shows row again as the table holds it.
    virtual void reShowGrid(int row) {}
    // Channel grid: rebuilds every row from the channel table.
    virtual void SetGridData() {}
    // Channel editor: true follows the grid's current row, false shows the
    // editor's own channel again.
    virtual void SetGridEditData(bool isGridChange) {}
    // Function setup: refills its autodial-memory list.
    virtual void ReShowDTMFID() {}
};

struct ChannelContext {
    Document& doc;
    Prompter& prompter;
    Language lang = Language::English;
    ChannelViews* views = nullptr;  // none: no window is open
};

}  // namespace tmk
