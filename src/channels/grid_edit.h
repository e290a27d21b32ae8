#pragma once
// Editing inside the channel grid: which cell takes an editor, where Enter
// moves the cursor, and what a concluded cell edit passes to SetChData.
// Grid rows: 1 the VFO, n + 1 channel n; columns 1..10 are the edit codes.
#include <cstdint>
#include <string>

#include "channels/channel_context.h"

namespace tmk {

inline constexpr int kGridLastEditColumn = 10;
inline constexpr int kGridMoreColumn = 11;  // ">>": brings up the channel editor

struct GridShape {
    bool useOffsetTx = false;  // column 2 (duplex) is shown only in offset mode
    bool band476 = false;      // column 9 (PTT ID) is hidden in "476 - 477.995 MHz"
};

// Whether the column has zero width: the duplex outside offset mode, the
// optional signalling always, the PTT ID in the 476 band.
bool GridColumnHidden(int column, const GridShape& shape);

// Whether a cell entry places an editor on the cell. Column 8 never, and in
// the 476 band the tone columns of channels 5 and 35 neither.
bool GridCellTakesEditor(int row, int column, const GridShape& shape);

// The column Enter moves to from the given one; 0 when it moves past column
// 10, to column 1 of the next row.
int GridNextColumn(int column, const GridShape& shape);

// The row below, past the last one the first row below the fixed rows.
int GridNextRow(int row, int rows, int fixedRows);

// The text a frequency cell shows for what was typed: "#0.00000" when it is
// a number, else as typed (an empty text stays empty).
std::string GridFreCellText(const std::string& typed);

}  // namespace tmk
