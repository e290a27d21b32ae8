#pragma once
// The two channel windows as the channel rules and each other see them: the
// row they share and the refreshes SetChData asks for, passed on to the
// window that is open.
#include <cstdint>

#include "channels/channel_context.h"

namespace tmk {

class ChannelWindows : public ChannelViews {
public:
    // The current channel row of both windows: 1 the VFO, n + 1 channel n.
    // The grid sets it when it places an editor, the channel editor when its
    // own channel selector changes.
    int16_t gGridRow = 0;
    // The open windows (none: closed). gCHInfoShown, gCHInfoEditShown.
    ChannelViews* grid = nullptr;
    ChannelViews* editor = nullptr;

    void reShowGrid(int row) override {
        if (grid) grid->reShowGrid(row);
    }
    void SetGridData() override {
        if (grid) grid->SetGridData();
    }
    void SetGridEditData(bool isGridChange) override {
        if (editor) editor->SetGridEditData(isGridChange);
    }
};

}  // namespace tmk
