#include "widgets/text_history.h"

namespace tmk {

void TextHistory::edited(const QString& before, const QString& after) {
    if (before == after) return;  // a change the key filter took back whole
    // The first edit since the window's text, or one after a change this
    // history did not see, starts from the text it changed.
    if (texts_.empty() || texts_[at_] != before) {
        texts_.assign(1, before);
        at_ = 0;
    }
    texts_.resize(at_ + 1);
    texts_.push_back(after);
    ++at_;
}

void TextHistory::forget() {
    texts_.clear();
    at_ = 0;
}

std::optional<QString> TextHistory::undo() {
    if (!canUndo()) return std::nullopt;
    return texts_[--at_];
}

std::optional<QString> TextHistory::redo() {
    if (!canRedo()) return std::nullopt;
    return texts_[++at_];
}

}  // namespace tmk
