#pragma once
// Whether the document was modified: the working copy against the saved copy.
#include "data/document.h"

namespace tmk {

// True when the working copy equals the saved copy in everything the user can
// edit and the radio carries. Texts are compared as read (trailing blanks and
// what follows a NUL ignored), except the model code and the embedded message
// lines, which are compared byte for byte. Scan and FleetSig settings, the
// reserved and fleet lists, the digit counts of the DTMF codes and the table
// entries beyond the channel count are not compared; channels are matched by
// number, so a table in another order compares equal. In factory test mode
// the test data is compared as well.
bool IsDataSame(const Document& doc);
inline bool IsDataChanged(const Document& doc) { return !IsDataSame(doc); }

}  // namespace tmk
