#pragma once
// The key filter of a text box: every character the rule refuses is dropped
// from what reaches the box, typed key by key or inserted at once (pasted,
// dropped, composed by an input method), whatever the box already holds;
// then of what is left only the whole characters that still fit the box's
// limit are taken: its length in characters, or a limit in a measure of its
// own (the bytes its text takes in a radio's field).
#include <QValidator>

#include <cstddef>
#include <functional>

#include "platform/code_page.h"

class QLineEdit;

namespace tmk {

class TypedTextFilter : public QValidator {
public:
    using Rule = std::function<bool(char32_t)>;
    // What a typed or inserted character becomes before the rule sees it
    // (a lowercase letter its capital, say); a text the window shows is
    // left as it is.
    using Fold = std::function<char32_t(char32_t)>;
    // The size of a text in the unit of the limit.
    using Measure = std::function<std::size_t(const QString&)>;
    // Filters the box from now on (the filter belongs to the box). The box's
    // maximum length becomes the filter's: a box cuts what is inserted before
    // any filter sees it, so a paste would lose characters that fit. A text
    // the window shows is cut to that length, as the box would cut it.
    static void Install(QLineEdit* box, Rule allowed, Fold fold = {});
    // The same with a limit in a measure of the box's own: the box takes
    // texts of at most `limit` by the measure; a text the window shows stays
    // whole.
    static void Install(QLineEdit* box, Rule allowed, int limit, Measure measure, Fold fold = {});
    // The most the box takes, by its measure.
    static int Limit(const QLineEdit* box);
    // Shows the text in the box unfiltered.
    static void Show(QLineEdit* box, const QString& text);

    State validate(QString& input, int& pos) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TypedTextFilter(QLineEdit* box, Rule allowed, Fold fold, int limit, Measure measure, bool cutShown);
    char32_t folded(char32_t c) const { return fold_ ? fold_(c) : c; }
    static void Attach(QLineEdit* box, TypedTextFilter* filter);
    static TypedTextFilter* Of(const QLineEdit* box);
    Rule allowed_;
    Fold fold_;
    int limit_;
    Measure measure_;
    bool cutShown_;  // a shown text is cut to the limit (a limit in characters)
    QString held_;  // the box's text before the change being validated
};

// The measure of a box that stands for a field of single-byte text: the bytes
// its text takes in the code page, a character that stands for a byte the
// code page cannot show (Undecodable::KeepByte) counting as that byte.
TypedTextFilter::Measure FieldBytes(CodePage page);

}  // namespace tmk
