#include "widgets/masked_text.h"

#include "platform/code_page.h"

namespace tmk {

namespace {
// The first half every stand-in shares (they all lie in U+100080-U+1000FF).
constexpr char16_t kStandInHigh = QChar::highSurrogate(0x100080);

// Whether `low` is the second half of a stand-in.
bool IsStandInHalf(QChar low) {
    return low.isLowSurrogate() && IsByteStandIn(QChar::surrogateToUcs4(QChar(kStandInHigh), low));
}
}  // namespace

QString MaskedForm(const QString& text) {
    QString held;
    held.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool standIn = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() &&
                             IsByteStandIn(QChar::surrogateToUcs4(text[i], text[i + 1]));
        if (standIn) ++i;
        held += text[i];
    }
    return held;
}

QString PlainForm(const QString& held) {
    QString text;
    text.reserve(held.size());
    for (qsizetype i = 0; i < held.size(); ++i) {
        if (IsStandInHalf(held[i]) && (i == 0 || !held[i - 1].isHighSurrogate()))
            text += QChar(kStandInHigh);
        text += held[i];
    }
    return text;
}

}  // namespace tmk
