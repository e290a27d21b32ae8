#pragma once
// The screen rule for a window's place, on the screen the place lies on
// (the primary screen when it lies on none).
#include <QRect>

namespace tmk {

QRect PlaceOnScreen(const QRect& wanted, const QRect& fallback);

}  // namespace tmk
