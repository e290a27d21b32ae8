#pragma once
// What the main window asks of every editor window it holds.

namespace tmk {

class EditorWindow {
public:
    virtual ~EditorWindow() = default;
    // Stores the value being edited (a cell or a field) into the working
    // record. Called before a write to the radio, a save, an open and a close.
    virtual void commitPendingEdit() = 0;
    // Whether the value being edited is one the user changed and that was
    // not yet stored. An editor still showing what the window put in it
    // holds none, though its commit may store that value anew (a frequency
    // moved onto the raster): the question whether to save counts only what
    // the user changed.
    virtual bool holdsUserEdit() const { return true; }
};

}  // namespace tmk
