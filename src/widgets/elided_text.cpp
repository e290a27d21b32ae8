#include "widgets/elided_text.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QToolTip>

namespace tmk {

QStringList LinesWithin(const QString& text, const QFontMetrics& metrics, int room) {
    QStringList lines;
    QString line;
    // Whole characters only: a line never ends inside one.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    int start = 0;
    for (int end = characters.toNextBoundary(); end != -1; end = characters.toNextBoundary()) {
        const QString next = text.mid(start, end - start);
        start = end;
        if (!line.isEmpty() && metrics.horizontalAdvance(line + next) > room) {
            const int slash = line.lastIndexOf('/');
            const int cut = slash > 0 ? slash + 1 : line.size();
            lines << line.left(cut);
            line = line.mid(cut);
            if (!line.isEmpty() && metrics.horizontalAdvance(line + next) > room) {
                lines << line;
                line.clear();
            }
        }
        line += next;
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

void ShowElided(QLabel* label, const QString& text, int room) {
    label->setTextFormat(Qt::PlainText);
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, room));
    if (text.isEmpty()) {
        label->setToolTip(QString());
        return;
    }
    // A tooltip is markup when it looks like markup; this one always is, so
    // that the text shows as it is, on the lines given.
    QStringList lines = LinesWithin(text, QFontMetrics(QToolTip::font()), room);
    for (QString& line : lines) line = line.toHtmlEscaped();
    label->setToolTip(QStringLiteral("<p style=\"white-space:pre\">") + lines.join(QStringLiteral("<br>")) +
                      QStringLiteral("</p>"));
}

}  // namespace tmk
