#include "widgets/typed_text_filter.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace tmk {

namespace {
constexpr int kNoLimit = 32767;  // a line box's own default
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
    const QString shown = !filter || !filter->page_ ? text.left(Limit(box)) : text;
    if (filter) {
        filter->held_ = shown;
        filter->history_.forget();
    }
    box->setText(shown);
}

bool TypedTextFilter::Masked(const QLineEdit* box) { return box->echoMode() != QLineEdit::Normal; }

std::size_t TypedTextFilter::measure(const QString& text) const {
    return page_ ? FromUtf8(text.toStdString(), *page_, Undecodable::KeepByte).size() : std::size_t(text.size());
}

bool TypedTextFilter::staysApart(const QString& before, const QString& inserted, const QString& after) const {
    return !page_ || StaysApart(before.toStdString(), inserted.toStdString(), after.toStdString(), *page_);
}

void TypedTextFilter::restore(QLineEdit* box, bool undo) {
    if (box->isReadOnly()) return;
    restoring_ = true;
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
    restoring_ = false;
}

bool TypedTextFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            restore(box, key->matches(QKeySequence::Undo));
            return true;
        }
        // A key that types text: dropped when the rule refuses it, or when
        // its bytes would join those next to where it goes. Keys whose text
        // is a control character (Backspace, Ctrl+V, ...) are left to the box.
        const auto chars = key->text().toUcs4();
        if (!chars.isEmpty() && chars.front() >= 0x20 && chars.front() != 0x7F) {
            QString typed;
            for (char32_t c : chars) {
                c = folded(c);
                if (!allowed_(c)) return true;
                typed += QString::fromUcs4(&c, 1);
            }
            const QString text = box->text();
            const int from = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
            const int to = box->hasSelectedText() ? box->selectionEnd() : from;
            if (!staysApart(text.left(from), typed, text.mid(to))) return true;
        }
    }
    if (box && event->type() == QEvent::ContextMenu && box->contextMenuPolicy() == Qt::DefaultContextMenu) {
        // The box's own menu (as the box would open it), whose Undo and Redo,
        // tied to the box's slots of those names, are the keys' own (in a
        // masked box, offered when there is a text to bring back).
        QMenu* menu = box->createStandardContextMenu();
        for (QAction* action : menu->actions()) {
            if (disconnect(action, SIGNAL(triggered()), box, SLOT(undo()))) {
                connect(action, &QAction::triggered, this, [this, box] { restore(box, true); });
                if (Masked(box)) action->setEnabled(history_.canUndo());
            } else if (disconnect(action, SIGNAL(triggered()), box, SLOT(redo()))) {
                connect(action, &QAction::triggered, this, [this, box] { restore(box, false); });
                if (Masked(box)) action->setEnabled(history_.canRedo());
            }
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return QValidator::eventFilter(watched, event);
}

QValidator::State TypedTextFilter::validate(QString& input, int& pos) const {
    if (restoring_) return Acceptable;  // a text the box held, as it held it
    // What changed: input minus the part it shares with the text before at
    // either end (never splitting a surrogate pair).
    const QString& was = held_;
    qsizetype head = 0;
    while (head < was.size() && head < input.size() && was[head] == input[head]) ++head;
    if (head > 0 && input[head - 1].isHighSurrogate()) --head;
    qsizetype tail = 0;
    while (tail < was.size() - head && tail < input.size() - head &&
           was[was.size() - 1 - tail] == input[input.size() - 1 - tail])
        ++tail;
    if (tail > 0 && input[input.size() - tail].isLowSurrogate()) --tail;
    const QString inserted = input.mid(head, input.size() - head - tail);
    const QString before = input.left(head);
    const QString after = input.right(tail);
    // A deletion that would join the bytes on its two sides into another
    // character is refused, as a key that would is.
    if (inserted.isEmpty()) return staysApart(before, {}, after) ? Acceptable : Invalid;

    // The characters the rule takes, each where its bytes join none next to
    // it, while they fit the room the rest of the text leaves (a character
    // that does not fit ends the insertion: what follows it would stand in
    // the wrong place), and how many of them stand before the cursor.
    std::size_t room = 0;
    if (const std::size_t rest = measure(before + after); rest < std::size_t(limit_)) room = std::size_t(limit_) - rest;
    QString kept;
    qsizetype keptBeforeCursor = 0;
    qsizetype at = head;
    bool foldedAny = false;
    for (char32_t typed : inserted.toUcs4()) {
        const char32_t c = folded(typed);
        foldedAny = foldedAny || c != typed;
        const QString one = QString::fromUcs4(&c, 1);
        if (allowed_(c) && staysApart(before + kept, one, after)) {
            const std::size_t size = measure(one);
            if (size > room) break;
            room -= size;
            kept += one;
            if (at < pos) keptBeforeCursor += one.size();
        }
        at += QString::fromUcs4(&typed, 1).size();
    }
    if (kept.size() == inserted.size() && !foldedAny) return Acceptable;
    // Nothing taken in place of a selection is a deletion of it.
    if (kept.isEmpty() && !staysApart(before, {}, after)) return Invalid;
    input = before + kept + after;
    const qsizetype insertedEnd = head + inserted.size();
    if (pos >= insertedEnd) pos -= static_cast<int>(inserted.size() - kept.size());
    else if (pos > head) pos = static_cast<int>(head + std::min(keptBeforeCursor, kept.size()));
    return Acceptable;
}

}  // namespace tmk
