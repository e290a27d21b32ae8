#pragma once
// The key filter of a text box: every character the rule refuses is dropped
// from what reaches the box, typed key by key or inserted at once (pasted,
// dropped, composed by an input method), whatever the box already holds;
// then of what is left only the whole characters that still fit the box's
// limit are taken, the limit counted in the measure the box is given (the
// bytes its text takes in the radio's field). The text the window itself
// shows in the box stays as it is.
#include <QValidator>

#include <cstddef>
#include <functional>

class QLineEdit;

namespace tmk {

class TypedTextFilter : public QValidator {
public:
    using Rule = std::function<bool(char32_t)>;
    // The size of a text in the unit of the limit.
    using Measure = std::function<std::size_t(const QString&)>;
    // Filters the box from now on (the filter belongs to the box); the box
    // takes texts of at most `limit` by the measure. The box itself has no
    // length limit of its own: it would cut what is inserted before any
    // filter sees it.
    static void Install(QLineEdit* box, Rule allowed, int limit, Measure measure);
    // The most the box takes, by its measure.
    static int Limit(const QLineEdit* box);
    // Shows the text in the box unfiltered and uncut.
    static void Show(QLineEdit* box, const QString& text);

    State validate(QString& input, int& pos) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TypedTextFilter(QLineEdit* box, Rule allowed, int limit, Measure measure);
    static TypedTextFilter* Of(const QLineEdit* box);
    Rule allowed_;
    int limit_;
    Measure measure_;
    QString held_;  // the box's text before the change being validated
};

}  // namespace tmk
