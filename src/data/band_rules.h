#pragma once
// The fix-up of the band "476 - 477.995 MHz" after every load and radio read.
#include "data/document.h"

namespace tmk {

// Only in the band "476 - 477.995 MHz": every channel of the working table
// gets the offset "000.75000"; channels 22 and 23 get TX inhibit and wide
// spacing, all others narrow spacing; channels 9 to 40 and 49 to 80 lose
// their duplex direction. The VFO is not touched.
void Apply476BandRules(Document& doc);
// The same on a record, for generators and tests.
void Apply476BandRules(RadioDataRec& data);

}  // namespace tmk
