#pragma once
// What the main window asks of every editor window it holds.

namespace tmk {

class EditorWindow {
public:
    virtual ~EditorWindow() = default;
    // Stores the value being edited (a cell or a field) into the working
    // record. Called before a write to the radio, a save, an open and a close.
    virtual void commitPendingEdit() = 0;
};

}  // namespace tmk
