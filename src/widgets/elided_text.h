#pragma once
// A text of any length in a label that must stay within a width (a device
// path in a dialog that must stay on its screen).
#include <QString>

class QFontMetrics;
class QLabel;

namespace tmk {

// The label shows the text as it is (never as markup), elided in the middle
// when it is wider than `room` pixels, and the whole text as its tooltip,
// broken into lines no wider than `room` (after a "/" where one allows it),
// so that the tooltip too stays within the same width. An empty text gives
// no tooltip.
void ShowElided(QLabel* label, const QString& text, int room);

// The text broken into lines no wider than `room` in the font: each line as
// long as fits, ending after its last "/" where that leaves a line of its
// own; a character wider than the room stands on a line alone. Joined, the
// lines give the text.
QStringList LinesWithin(const QString& text, const QFontMetrics& metrics, int room);

}  // namespace tmk
