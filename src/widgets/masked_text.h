#pragma once
// How a masked box holds its text. A masked box shows one "*" for each
// UTF-16 unit of its text and stops its cursor after each, while the
// stand-in of a byte the code page cannot show (Undecodable::KeepByte) is a
// character of a plane of its own, two units: shown as it is, it would be
// two "*" with a cursor stop inside it. So a masked box holds each stand-in
// as one unit, the stand-in's second half alone (U+DC80-U+DCFF, a unit no
// text holds alone otherwise): one character, one "*", one cursor stop.
#include <QString>

namespace tmk {

// The text as a masked box holds it: each stand-in as its one unit.
QString MaskedForm(const QString& text);
// The text a box holds, with each stand-in whole again (a box's text as the
// window takes it; a text without such units stays as it is).
QString PlainForm(const QString& held);

}  // namespace tmk
