#pragma once
// The key filter of a text box: every character the rule refuses is dropped
// from what reaches the box, typed key by key or inserted at once (pasted,
// dropped, composed by an input method), whatever the box already holds;
// then of what is left only the whole characters that still fit the box's
// limit are taken: its length in characters, or the bytes its text takes in
// a radio's field. That is decided on the way in, before the text reaches
// the box: the box only ever gets what it takes, so a key, paste or drop it
// refuses changes nothing, and a paste it cuts is one step of Undo, as any
// paste. A deletion that would join the bytes on its two sides into another
// character is refused the same way. Undo and Redo (keys or the box's menu)
// bring back exactly what the box held: they are never filtered. A masked
// box keeps no texts that its own Undo could bring back (it only empties
// the box), so the filter keeps them for it, edit by edit, in memory only,
// from the text the window last put in.
#include <QClipboard>
#include <QValidator>

#include <cstddef>
#include <functional>
#include <optional>

#include "platform/code_page.h"
#include "widgets/text_history.h"

class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

namespace tmk {

class TypedTextFilter : public QValidator {
public:
    using Rule = std::function<bool(char32_t)>;
    // What a typed or inserted character becomes before the rule sees it
    // (a lowercase letter its capital, say); a text the window shows is
    // left as it is.
    using Fold = std::function<char32_t(char32_t)>;
    // Filters the box from now on (the filter belongs to the box). The box's
    // maximum length becomes the filter's: a box cuts what is inserted before
    // any filter sees it, so a paste would lose characters that fit. A text
    // the window shows is cut to that length, as the box would cut it.
    static void Install(QLineEdit* box, Rule allowed, Fold fold = {});
    // The same for a box that stands for a field of `limit` bytes of text in
    // the code page: the box takes texts of at most that many bytes, a
    // character that stands for a byte the code page cannot show
    // (Undecodable::KeepByte) counting as that byte, and a character only
    // where its bytes join none next to it into another character
    // (StaysApart), and a deletion only where the bytes it brings together
    // join none; a text the window shows stays whole.
    static void Install(QLineEdit* box, Rule allowed, int limit, CodePage page, Fold fold = {});
    // The most the box takes, in characters or bytes.
    static int Limit(const QLineEdit* box);
    // Shows the text in the box unfiltered.
    static void Show(QLineEdit* box, const QString& text);
    // The text the box holds, each byte's stand-in whole (a masked box holds
    // it as one character of its own: masked_text.h).
    static QString Text(const QLineEdit* box);

    // A change that reaches the box by a way the filter does not see is
    // taken whole or not at all: never changed on the way.
    State validate(QString& input, int& pos) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TypedTextFilter(QLineEdit* box, Rule allowed, Fold fold, int limit, std::optional<CodePage> page);
    char32_t folded(char32_t c) const { return fold_ ? fold_(c) : c; }
    // The size of a text in the unit of the limit.
    std::size_t measure(const QString& text) const;
    // Whether `inserted` may stand between `before` and `after`: its bytes
    // join nothing there (a box of a code page's field; any other box: yes).
    bool staysApart(const QString& before, const QString& inserted, const QString& after) const;
    // What of `incoming` the box takes between `before` and `after` (texts
    // as the window takes them): nothing when it refuses all of it, or,
    // with nothing coming in, when `before` and `after` would join.
    std::optional<QString> taken(const QString& before, const QString& incoming, const QString& after) const;
    // The ways text reaches the box; each returns whether it dealt with the
    // event (the box then does not see it).
    bool keyPressed(QLineEdit* box, QKeyEvent* key);
    bool composed(QLineEdit* box, QInputMethodEvent* input);
    bool dropped(QLineEdit* box, QDropEvent* drop);
    // Inserts what the box takes of the clipboard's text, as one step of Undo.
    void paste(QLineEdit* box, QClipboard::Mode mode);
    // Whether the deletion of the box's selection would join the bytes on
    // its two sides.
    bool selectionJoins(const QLineEdit* box) const;
    // Hands the event to the box as one the filter took.
    void deliver(QLineEdit* box, QEvent* event);
    void contextMenu(QLineEdit* box, const QPoint& at);
    // Undo or Redo in the box, unfiltered.
    void restore(QLineEdit* box, bool undo);
    // Whether the box hides its text (and with it its own Undo and Redo).
    static bool Masked(const QLineEdit* box);
    // A text as the box holds it (masked_text.h).
    static QString Held(const QLineEdit* box, const QString& text);
    static void Attach(QLineEdit* box, TypedTextFilter* filter);
    static TypedTextFilter* Of(const QLineEdit* box);
    Rule allowed_;
    Fold fold_;
    int limit_;
    std::optional<CodePage> page_;  // the limit is in bytes of this code page
    QString held_;  // the box's text before the change being validated
    bool restoring_ = false;   // an Undo or Redo is bringing back a text the box held
    bool delivering_ = false;  // the box is taking what the filter let through
    bool userChange_ = false;  // the change being signalled is the user's, not a text the window put in
    TextHistory history_;      // a masked box's texts since the window's
};

}  // namespace tmk
