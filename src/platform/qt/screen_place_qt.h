#pragma once
// The screen rule for a window's place, on the screen the place lies on
// (the primary screen when it lies on none).
#include <QRect>

class QWidget;

namespace tmk {

QRect PlaceOnScreen(const QRect& wanted, const QRect& fallback);

// Moves a window not yet shown to the middle of its screen's free area, and
// onto it whole where it can be (its top left corner first).
void CentreOnScreen(QWidget& window);

// Moves a shown window whose frame reaches out of its screen's free area
// back onto it (its top left corner first); one that lies on it stays.
void KeepOnScreen(QWidget& window);

}  // namespace tmk
