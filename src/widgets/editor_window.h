#pragma once
// What the main window asks of every editor window it holds.

namespace tmk {

class EditorWindow {
public:
    virtual ~EditorWindow() = default;

    // Whether the window holds an edit the user made that is not yet stored
    // in the working record: text typed into a box that stores when it is
    // left. A box still showing what the window put in it holds none, and
    // concluding it stores nothing (UserChanged). Every window answers for
    // itself.
    virtual bool holdsUserEdit() const = 0;

    // Stores the edit the user made in the window (while holdsUserEdit() is
    // true), and nothing else.
    virtual void commitPendingEdit() = 0;

    // Before a save, a write to the radio, the batch editor, the question
    // whether to save and when the window closes: the edit the user made in
    // the window is stored, and nothing else. An editor the user never
    // touched changes nothing.
    void commitUserEdit() {
        if (holdsUserEdit()) commitPendingEdit();
    }
};

}  // namespace tmk
