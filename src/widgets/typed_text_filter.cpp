#include "widgets/typed_text_filter.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>

namespace tmk {

namespace {
constexpr int kNoLimit = 32767;  // a line box's own default
}  // namespace

TypedTextFilter::TypedTextFilter(QLineEdit* box, Rule allowed, Fold fold, int limit, Measure measure, bool cutShown)
    : QValidator(box),
      allowed_(std::move(allowed)),
      fold_(std::move(fold)),
      limit_(limit),
      measure_(std::move(measure)),
      cutShown_(cutShown) {
    held_ = box->text();
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { held_ = text; });
}

void TypedTextFilter::Install(QLineEdit* box, Rule allowed, Fold fold) {
    const int length = box->maxLength();
    Attach(box, new TypedTextFilter(box, std::move(allowed), std::move(fold), length,
                                    [](const QString& t) { return std::size_t(t.size()); }, true));
}

void TypedTextFilter::Install(QLineEdit* box, Rule allowed, int limit, Measure measure, Fold fold) {
    Attach(box, new TypedTextFilter(box, std::move(allowed), std::move(fold), limit, std::move(measure), false));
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
    const QString shown = !filter || filter->cutShown_ ? text.left(Limit(box)) : text;
    if (filter) filter->held_ = shown;
    box->setText(shown);
}

bool TypedTextFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // A key that types text: dropped when the rule refuses it. Keys
        // whose text is a control character (Backspace, Ctrl+V, ...) are
        // left to the box.
        const QString text = static_cast<QKeyEvent*>(event)->text();
        const auto chars = text.toUcs4();
        if (!chars.isEmpty() && chars.front() >= 0x20 && chars.front() != 0x7F) {
            for (char32_t c : chars)
                if (!allowed_(folded(c))) return true;
        }
    }
    return QValidator::eventFilter(watched, event);
}

QValidator::State TypedTextFilter::validate(QString& input, int& pos) const {
    // What changed: input minus the part it shares with the text before at
    // either end (never splitting a surrogate pair).
    const QString& before = held_;
    qsizetype head = 0;
    while (head < before.size() && head < input.size() && before[head] == input[head]) ++head;
    if (head > 0 && input[head - 1].isHighSurrogate()) --head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < input.size() - head &&
           before[before.size() - 1 - tail] == input[input.size() - 1 - tail])
        ++tail;
    if (tail > 0 && input[input.size() - tail].isLowSurrogate()) --tail;
    const QString inserted = input.mid(head, input.size() - head - tail);
    if (inserted.isEmpty()) return Acceptable;

    // The characters the rule takes while they fit the room the rest of the
    // text leaves (a character that does not fit ends the insertion: what
    // follows it would stand in the wrong place), and how many of them stand
    // before the cursor.
    std::size_t room = 0;
    if (const std::size_t rest = measure_(input.left(head) + input.right(tail)); rest < std::size_t(limit_))
        room = std::size_t(limit_) - rest;
    QString kept;
    qsizetype keptBeforeCursor = 0;
    qsizetype at = head;
    bool foldedAny = false;
    for (char32_t typed : inserted.toUcs4()) {
        const char32_t c = folded(typed);
        foldedAny = foldedAny || c != typed;
        const QString one = QString::fromUcs4(&c, 1);
        if (allowed_(c)) {
            const std::size_t size = measure_(one);
            if (size > room) break;
            room -= size;
            kept += one;
            if (at < pos) keptBeforeCursor += one.size();
        }
        at += QString::fromUcs4(&typed, 1).size();
    }
    if (kept.size() == inserted.size() && !foldedAny) return Acceptable;
    input = input.left(head) + kept + input.right(tail);
    const qsizetype insertedEnd = head + inserted.size();
    if (pos >= insertedEnd) pos -= static_cast<int>(inserted.size() - kept.size());
    else if (pos > head) pos = static_cast<int>(head + std::min(keptBeforeCursor, kept.size()));
    return Acceptable;
}

TypedTextFilter::Measure FieldBytes(CodePage page) {
    return [page](const QString& text) { return FromUtf8(text.toStdString(), page, Undecodable::KeepByte).size(); };
}

}  // namespace tmk
