#pragma once
// The texts a box held, edit by edit, for Undo and Redo in a box that keeps
// none itself (a masked box: its own Undo only empties it). Kept in memory
// only, for as long as the box shows the user's edits of a text the window
// put in.
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace tmk {

class TextHistory {
public:
    // The user changed the box from `before` to `after`: one step to undo.
    // What was undone before it can no longer be redone.
    void edited(const QString& before, const QString& after);
    // The window put a text in the box: nothing to undo or redo.
    void forget();
    bool canUndo() const { return at_ > 0; }
    bool canRedo() const { return at_ + 1 < texts_.size(); }
    // The text before the last step not undone (nothing when there is none).
    std::optional<QString> undo();
    // The text after the last step undone (nothing when there is none).
    std::optional<QString> redo();

private:
    std::vector<QString> texts_;  // every text since the window's, the box holding texts_[at_]
    std::size_t at_ = 0;
};

}  // namespace tmk
