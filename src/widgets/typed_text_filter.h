#pragma once
// The key filter of a text box: every character the rule refuses is dropped
// from what reaches the box, typed key by key or inserted at once (pasted,
// dropped, composed by an input method), whatever the box already holds; then
// what is left is cut to the box's length. The text the window itself shows
// in the box stays as it is, cut to that length.
#include <QValidator>

#include <functional>

class QLineEdit;

namespace tmk {

class TypedTextFilter : public QValidator {
public:
    using Rule = std::function<bool(char32_t)>;
    // Filters the box from now on (the filter belongs to the box). The box's
    // maximum length becomes the filter's: a box cuts what is inserted before
    // any filter sees it, so a paste would lose characters that fit.
    static void Install(QLineEdit* box, Rule allowed);
    // The most characters the box takes.
    static int Limit(const QLineEdit* box);
    // Shows the text in the box unfiltered.
    static void Show(QLineEdit* box, const QString& text);

    State validate(QString& input, int& pos) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TypedTextFilter(QLineEdit* box, Rule allowed);
    static TypedTextFilter* Of(const QLineEdit* box);
    Rule allowed_;
    int limit_;
    QString held_;  // the box's text before the change being validated
};

}  // namespace tmk
