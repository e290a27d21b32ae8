#include "widgets/typed_text_filter.h"

#include <algorithm>
#include <utility>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include "widgets/masked_text.h"

namespace tmk {

namespace {
constexpr int kNoLimit = 32767;  // a line box's own default

// A key that types text. Keys whose text is a control character
// (Backspace, Ctrl+V, ...) are left to the box, and so are keys with Ctrl
// (or Ctrl+Shift), with which a line box types nothing, whatever text they
// carry.
bool TypesText(const QKeyEvent* key) {
    const QString text = key->text();
    const Qt::KeyboardModifiers ctrl = key->modifiers() & ~Qt::KeypadModifier;
    return !text.isEmpty() && text.front() >= QChar(0x20) && text.front() != QChar(0x7F) &&
           ctrl != Qt::ControlModifier && ctrl != (Qt::ControlModifier | Qt::ShiftModifier);
}

// A key with which a line box deletes text: Backspace (with any modifier),
// Delete, Cut, and the deletions to a word's or the line's start or end.
bool DeletesText(const QKeyEvent* key) {
    if (key->key() == Qt::Key_Backspace) return true;
    for (const QKeySequence::StandardKey k : {QKeySequence::Delete, QKeySequence::Cut, QKeySequence::DeleteEndOfLine,
                                              QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
                                              QKeySequence::DeleteCompleteLine})
        if (key->matches(k)) return true;
    return false;
}

// The box's text before and after its selection (or its cursor), as the
// window takes it.
std::pair<QString, QString> AroundSelection(const QLineEdit* box) {
    const QString text = box->text();
    const int from = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    const int to = box->hasSelectedText() ? box->selectionEnd() : from;
    return {PlainForm(text.left(from)), PlainForm(text.mid(to))};
}

// A box's cursor and selection.
struct Selection {
    int cursor;
    int start;   // -1 without a selection
    int length;  // 0 without a selection
};

Selection SelectionOf(const QLineEdit& box) {
    return {box.cursorPosition(), box.selectionStart(), box.selectionLength()};
}

// Puts the cursor and selection back, the cursor at the same end.
void Select(QLineEdit& box, const Selection& s) {
    if (s.length == 0) box.setCursorPosition(s.cursor);
    else if (s.cursor == s.start) box.setSelection(s.start + s.length, -s.length);
    else box.setSelection(s.start, s.length);
}

// What the box holds after a key that deletes, and where the deleted text
// stood. Worked out on a copy of the box, so that the box's own rules of
// what each key deletes decide. Cut and the deletions of a line copy what
// they delete in a box that shows its text; a copy in password mode deletes
// the same and copies nothing.
std::pair<QString, int> AfterDeletion(const QLineEdit* box, const QKeyEvent* key) {
    const bool copies = key->matches(QKeySequence::Cut) || key->matches(QKeySequence::DeleteEndOfLine) ||
                        key->matches(QKeySequence::DeleteCompleteLine);
    QLineEdit copy;
    copy.setEchoMode(copies ? QLineEdit::Password : box->echoMode());
    copy.setStyleSheet(box->styleSheet());  // a masked box's word ends follow its mask character
    copy.setText(box->text());
    Select(copy, SelectionOf(*box));
    QKeyEvent same(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
    copy.event(&same);
    return {copy.text(), copy.cursorPosition()};
}

// Ends the box's current step of Undo, as the box's own paste does before
// and after the text it inserts, so that what comes next is a step of its
// own: the box starts a new step whenever its cursor moves, and clearing it
// while it is empty changes nothing else. What the box shows and signals
// stays as it was.
void EndUndoStep(QLineEdit* box) {
    const QSignalBlocker quiet(box);
    if (box->text().isEmpty()) {
        box->clear();
        return;
    }
    const Selection was = SelectionOf(*box);
    box->setCursorPosition(was.cursor > 0 ? was.cursor - 1 : was.cursor + 1);
    Select(*box, was);
}

// Whether `action` is the item of a line box's own menu with that caption.
bool IsMenuItem(const QAction* action, const char* caption) {
    return action->text().section('\t', 0, 0) == QCoreApplication::translate("QLineEdit", caption);
}
}  // namespace

TypedTextFilter::TypedTextFilter(QLineEdit* box, Rule allowed, Fold fold, int limit, std::optional<CodePage> page)
    : QValidator(box), allowed_(std::move(allowed)), fold_(std::move(fold)), limit_(limit), page_(page) {
    held_ = box->text();
    // A change the user makes is signalled as edited, then as changed; a
    // text the window puts in (setText, clear) only as changed, and, as in
    // any box, it leaves nothing to undo.
    connect(box, &QLineEdit::textEdited, this, [this, box](const QString& text) {
        userChange_ = true;
        if (!restoring_ && Masked(box)) history_.edited(held_, text);
    });
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!userChange_ && !restoring_) history_.forget();
        userChange_ = false;
        held_ = text;
    });
}

void TypedTextFilter::Install(QLineEdit* box, Rule allowed, Fold fold) {
    Attach(box, new TypedTextFilter(box, std::move(allowed), std::move(fold), box->maxLength(), std::nullopt));
}

void TypedTextFilter::Install(QLineEdit* box, Rule allowed, int limit, CodePage page, Fold fold) {
    Attach(box, new TypedTextFilter(box, std::move(allowed), std::move(fold), limit, page));
}

void TypedTextFilter::Attach(QLineEdit* box, TypedTextFilter* filter) {
    box->setMaxLength(kNoLimit);
    box->setValidator(filter);
    box->installEventFilter(filter);
}

TypedTextFilter* TypedTextFilter::Of(const QLineEdit* box) {
    return dynamic_cast<TypedTextFilter*>(const_cast<QValidator*>(box->validator()));
}

int TypedTextFilter::Limit(const QLineEdit* box) {
    const TypedTextFilter* filter = Of(box);
    return filter ? filter->limit_ : box->maxLength();
}

void TypedTextFilter::Show(QLineEdit* box, const QString& text) {
    TypedTextFilter* filter = Of(box);
    // A limit in characters cuts the text as the box would; a field's text stays whole.
    const QString shown = Held(box, !filter || !filter->page_ ? text.left(Limit(box)) : text);
    if (filter) {
        filter->held_ = shown;
        filter->history_.forget();
    }
    box->setText(shown);
}

QString TypedTextFilter::Text(const QLineEdit* box) { return PlainForm(box->text()); }

bool TypedTextFilter::Masked(const QLineEdit* box) { return box->echoMode() != QLineEdit::Normal; }

QString TypedTextFilter::Held(const QLineEdit* box, const QString& text) {
    return Masked(box) ? MaskedForm(text) : text;
}

std::size_t TypedTextFilter::measure(const QString& text) const {
    return page_ ? FromUtf8(text.toStdString(), *page_, Undecodable::KeepByte).size() : std::size_t(text.size());
}

bool TypedTextFilter::staysApart(const QString& before, const QString& inserted, const QString& after) const {
    return !page_ || StaysApart(before.toStdString(), inserted.toStdString(), after.toStdString(), *page_);
}

std::optional<QString> TypedTextFilter::taken(const QString& before, const QString& incoming,
                                              const QString& after) const {
    // Nothing coming in: a deletion, refused where it would join the bytes
    // on its two sides into another character, as a key that would is.
    if (incoming.isEmpty()) return staysApart(before, {}, after) ? std::optional<QString>(QString()) : std::nullopt;
    // The characters the rule takes, each where its bytes join none next to
    // it, while they fit the room the rest of the text leaves (a character
    // that does not fit ends the insertion: what follows it would stand in
    // the wrong place).
    std::size_t room = 0;
    if (const std::size_t rest = measure(before + after); rest < std::size_t(limit_)) room = std::size_t(limit_) - rest;
    QString kept;
    for (char32_t c : incoming.toUcs4()) {
        c = folded(c);
        const QString one = QString::fromUcs4(&c, 1);
        if (!allowed_(c) || !staysApart(before + kept, one, after)) continue;
        const std::size_t size = measure(one);
        if (size > room) break;
        room -= size;
        kept += one;
    }
    if (kept.isEmpty()) return std::nullopt;
    return kept;
}

void TypedTextFilter::deliver(QLineEdit* box, QEvent* event) {
    const QScopedValueRollback delivering(delivering_, true);
    box->event(event);
}

void TypedTextFilter::paste(QLineEdit* box, QClipboard::Mode mode) {
    const QString text = QGuiApplication::clipboard()->text(mode);
    if (text.isEmpty() && !box->hasSelectedText()) return;  // nothing to paste, nothing to replace
    const auto [before, after] = AroundSelection(box);
    const std::optional<QString> kept = taken(before, text, after);
    if (!kept) return;
    // A step of Undo of its own, as any paste (a selection replaced starts one).
    if (!box->hasSelectedText()) EndUndoStep(box);
    {
        const QScopedValueRollback delivering(delivering_, true);
        box->insert(Held(box, *kept));
    }
    EndUndoStep(box);
}

bool TypedTextFilter::selectionJoins(const QLineEdit* box) const {
    const auto [before, after] = AroundSelection(box);
    return !staysApart(before, {}, after);
}

void TypedTextFilter::restore(QLineEdit* box, bool undo) {
    if (box->isReadOnly()) return;
    const QScopedValueRollback restoring(restoring_, true);
    if (Masked(box)) {
        // Put in as an edit, so the window takes it as any other the user makes.
        if (const std::optional<QString> text = undo ? history_.undo() : history_.redo()) {
            box->selectAll();
            box->insert(*text);
        }
    } else if (undo) {
        box->undo();
    } else {
        box->redo();
    }
}

bool TypedTextFilter::keyPressed(QLineEdit* box, QKeyEvent* key) {
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
        restore(box, key->matches(QKeySequence::Undo));
        return true;
    }
    if (box->isReadOnly()) return false;
    if (key->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes the system's selection where it has one, as in any line box.
        const bool selection = key->key() == Qt::Key_Insert &&
                               key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QGuiApplication::clipboard()->supportsSelection();
        paste(box, selection ? QClipboard::Selection : QClipboard::Clipboard);
        key->accept();
        return true;
    }
    if (TypesText(key)) {
        const auto [before, after] = AroundSelection(box);
        const std::optional<QString> kept = taken(before, key->text(), after);
        if (!kept) {
            key->accept();  // refused: nothing changes
            return true;
        }
        const QString held = Held(box, *kept);
        if (held == key->text()) {
            deliver(box, key);
        } else if (Masked(box)) {
            // A masked box keeps its own steps of Undo: the text goes in as it is.
            const QScopedValueRollback delivering(delivering_, true);
            box->insert(held);
            key->accept();
        } else {
            // The key as the box takes it, typed as any key (its Undo step included).
            QKeyEvent as(key->type(), key->key(), key->modifiers(), held, key->isAutoRepeat(), key->count());
            deliver(box, &as);
            key->setAccepted(as.isAccepted());
        }
        return true;
    }
    if (page_ && DeletesText(key)) {
        const auto [text, at] = AfterDeletion(box, key);
        if (text != box->text() && !staysApart(PlainForm(text.left(at)), {}, PlainForm(text.mid(at)))) {
            key->accept();  // refused: nothing changes
            return true;
        }
        deliver(box, key);
        return true;
    }
    return false;
}

bool TypedTextFilter::composed(QLineEdit* box, QInputMethodEvent* input) {
    if (box->isReadOnly() || (input->commitString().isEmpty() && input->replacementLength() == 0)) return false;
    // Where the text goes, as the box puts it: in place of the selection,
    // then moved and widened by the replacement the input method asks for.
    QString text = box->text();
    qsizetype at = box->cursorPosition();
    if (box->hasSelectedText()) {
        at = box->selectionStart();
        text.remove(at, box->selectionLength());
    }
    at = std::clamp<qsizetype>(at + input->replacementStart(), 0, text.size());
    const qsizetype replaced = std::clamp<qsizetype>(input->replacementLength(), 0, text.size() - at);
    const std::optional<QString> kept =
        taken(PlainForm(text.left(at)), input->commitString(), PlainForm(text.mid(at + replaced)));
    if (kept && Held(box, *kept) == input->commitString()) {
        deliver(box, input);
        return true;
    }
    // The composing goes on; the box takes what it takes of the text, and
    // for a refusal nothing of its own text goes.
    QInputMethodEvent as(input->preeditString(), input->attributes());
    if (kept) as.setCommitString(Held(box, *kept), input->replacementStart(), input->replacementLength());
    deliver(box, &as);
    input->setAccepted(as.isAccepted());
    return true;
}

bool TypedTextFilter::dropped(QLineEdit* box, QDropEvent* drop) {
    const QString text = drop->mimeData()->text();
    if (box->isReadOnly() || text.isNull()) return false;
    // A drop goes in where it lands (the box lets go of its selection).
    const QString held = box->text();
    const int at = box->cursorPositionAt(drop->position().toPoint());
    const std::optional<QString> kept = taken(PlainForm(held.left(at)), text, PlainForm(held.mid(at)));
    if (!kept) {
        drop->ignore();
        return true;
    }
    if (Held(box, *kept) == text) {
        deliver(box, drop);
        return true;
    }
    QMimeData mime;
    mime.setText(Held(box, *kept));
    QDropEvent as(drop->position(), drop->possibleActions(), &mime, drop->buttons(), drop->modifiers());
    as.setDropAction(drop->dropAction());
    deliver(box, &as);
    drop->setDropAction(as.dropAction());
    drop->setAccepted(as.isAccepted());
    return true;
}

void TypedTextFilter::contextMenu(QLineEdit* box, const QPoint& at) {
    // The box's own menu (as the box would open it). Its Undo, Redo and
    // Paste, tied to the box's slots of those names, are the keys' own (in a
    // masked box, Undo and Redo are offered when there is a text to bring
    // back); its Cut and Delete are offered only where deleting the
    // selection joins nothing.
    QMenu* menu = box->createStandardContextMenu();
    const bool deletionJoins = box->hasSelectedText() && selectionJoins(box);
    for (QAction* action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), box, SLOT(undo()))) {
            connect(action, &QAction::triggered, this, [this, box] { restore(box, true); });
            if (Masked(box)) action->setEnabled(history_.canUndo());
        } else if (disconnect(action, SIGNAL(triggered()), box, SLOT(redo()))) {
            connect(action, &QAction::triggered, this, [this, box] { restore(box, false); });
            if (Masked(box)) action->setEnabled(history_.canRedo());
        } else if (disconnect(action, SIGNAL(triggered()), box, SLOT(paste()))) {
            connect(action, &QAction::triggered, this, [this, box] { paste(box, QClipboard::Clipboard); });
        } else if (deletionJoins && (IsMenuItem(action, "Cu&t") || IsMenuItem(action, "Delete"))) {
            action->setEnabled(false);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
}

bool TypedTextFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QValidator::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPressed(box, static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod:
        return composed(box, static_cast<QInputMethodEvent*>(event));
    case QEvent::Drop:
        return dropped(box, static_cast<QDropEvent*>(event));
    case QEvent::MouseButtonRelease:
        // A middle click pastes the system's selection where it has one.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton || box->isReadOnly() ||
            !QGuiApplication::clipboard()->supportsSelection())
            return false;
        box->deselect();
        paste(box, QClipboard::Selection);
        return true;
    case QEvent::ContextMenu:
        if (box->contextMenuPolicy() != Qt::DefaultContextMenu) return false;
        contextMenu(box, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default:
        return false;
    }
}

QValidator::State TypedTextFilter::validate(QString& input, int& /*pos*/) const {
    if (restoring_ || delivering_) return Acceptable;  // a text the box held, or what the filter took
    // What changed: input minus the part it shares with the text before at
    // either end (never splitting a character of two units).
    const QString& was = held_;
    qsizetype head = 0;
    while (head < was.size() && head < input.size() && was[head] == input[head]) ++head;
    if (head > 0 && input[head - 1].isHighSurrogate()) --head;
    qsizetype tail = 0;
    while (tail < was.size() - head && tail < input.size() - head &&
           was[was.size() - 1 - tail] == input[input.size() - 1 - tail])
        ++tail;
    if (const qsizetype end = input.size() - tail;
        tail > 0 && end > 0 && input[end - 1].isHighSurrogate() && input[end].isLowSurrogate())
        --tail;
    const QString inserted = PlainForm(input.mid(head, input.size() - head - tail));
    const std::optional<QString> kept = taken(PlainForm(input.left(head)), inserted, PlainForm(input.right(tail)));
    return kept && *kept == inserted ? Acceptable : Invalid;
}

}  // namespace tmk
